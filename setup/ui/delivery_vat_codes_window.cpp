#include "setup/ui/delivery_vat_codes_window.h"

namespace setup {

namespace {

VatCodesWindowSetup deliverySetup()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    return {
        "TForm1018",
        "Nomenclator coduri TVA pentru livrari SAF-T / E-Factura",
        {QStringLiteral("Cod taxa"), QStringLiteral("Cod SAF-T (taxcode)"), QStringLiteral("Cod E-factura"), QStringLiteral("Descriere")},
        {GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer).hidden(),
         GridColumn(QStringLiteral("CODTAXA"), QStringLiteral("Cod taxa"), ValueKind::Text, 80).count(QStringLiteral("#")),
         GridColumn(QStringLiteral("CODSAF"), QStringLiteral("Cod SAF-T (taxcode)"), ValueKind::Text, 80),
         GridColumn(QStringLiteral("TAXTYPE"), QStringLiteral("Cod SAF-T (taxtype)"), ValueKind::Text, 80),
         GridColumn(QStringLiteral("CODEFACTURA"), QStringLiteral("Cod E-factura"), ValueKind::Text, 70),
         GridColumn(QStringLiteral("MOTIVSCUTIRE"), QStringLiteral("Motiv scutire E- factura"), ValueKind::Text, 110),
         GridColumn(QStringLiteral("EXPLICATII"), QStringLiteral("Descriere"), ValueKind::Text, 330),
         GridColumn(QStringLiteral("COTATVA"), QStringLiteral("Cota TVA"), ValueKind::Number, 60).formatted(QStringLiteral("0")),
         GridColumn(QStringLiteral("IDBAZA"), QStringLiteral("IDBAZA"), ValueKind::Integer).hidden(),
         GridColumn(QStringLiteral("IDTVA"), QStringLiteral("IDTVA"), ValueKind::Integer).hidden(),
         GridColumn(QStringLiteral("RANDDECONT"), QStringLiteral("Rand decont D300"), ValueKind::Text, 70),
         GridColumn(QStringLiteral("BAZA"), QStringLiteral("Nr. jurnal baza TVA"), ValueKind::Integer, 70),
         GridColumn(QStringLiteral("TVA"), QStringLiteral("Nr. jurnal TVA"), ValueKind::Integer, 70),
         GridColumn(QStringLiteral("ARHIVAT"), QStringLiteral("Arhivat"), ValueKind::Boolean).hidden(),
         GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text).hidden(),
         GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op"), ValueKind::Date).hidden(),
         GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op"), ValueKind::Time).hidden()},
        {{"cxTextEdit13", "Cod taxa", "CODTAXA"},
         {"cxTextEdit1", "Cod SAF-T (taxcode)", "CODSAF", 10},
         {"cxTextEdit4", "Cod SAF-T (taxtype)", "TAXTYPE", 10},
         {"cxTextEdit2", "Cod E-factura", "CODEFACTURA"},
         {"cxTextEdit5", "Motiv scutire E-factura", "MOTIVSCUTIRE"},
         {"cxTextEdit3", "Descriere", "EXPLICATII"},
         {"cxTextEdit8", "Corespondenta rand D300", "RANDDECONT"}},
        33,
    };
}

} // namespace

TForm1018::TForm1018(shell::Services& services, QWidget* parent)
    : VatCodesWindow(services, deliveryCodes(), deliverySetup(), parent)
{
}

bool TForm1018::choose(int mode, const CodTva& cod)
{
    const auto* scrie = s_.state<DeliveryVatCodePicker>().moduri.find(mode);
    if (!scrie)
        return false;
    (*scrie)(cod);
    return true;
}

} // namespace setup
