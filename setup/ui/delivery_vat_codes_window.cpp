/*
 * Configures the shared VAT code window for deliveries: grid columns, filter options and edit
 * boxes are passed as data to the VatCodesWindow constructor, together with the delivery codes.
 * The behaviour written here is how a chosen row is handed over. A mode registered in
 * DeliveryVatCodePicker receives the row as a CodTva, and a mode not found there goes to the
 * shell's pickers as a full grid row.
 */
#include "setup/ui/delivery_vat_codes_window.h"
#include "platform/ui/grid.h"
#include "shell/ui/picked_rows.h"

namespace setup {

namespace {

QVector<platform::ui::GridColumn> deliveryColumns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    QVector<GridColumn> c{
        GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer).hidden(),
        GridColumn(QStringLiteral("CODTAXA"), QStringLiteral("Cod taxa"), ValueKind::Text, 80).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("CODSAF"), QStringLiteral("Cod SAF-T (taxcode)"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("TAXTYPE"), QStringLiteral("Cod SAF-T (taxtype)"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("CODEFACTURA"), QStringLiteral("Cod E-factura"), ValueKind::Text, 70),
        GridColumn(QStringLiteral("MOTIVSCUTIRE"), QStringLiteral("Motiv scutire E- factura"), ValueKind::Text, 110),
        GridColumn(QStringLiteral("EXPLICATII"), QStringLiteral("Descriere"), ValueKind::Text, 330),
    };
    // The list's own columns stay in front; the rate, journal and audit columns are appended
    // behind them, so a column added to the list above does not disturb that tail.
    return c << vatRateAndJournalColumns() << vatAuditColumns(true);
}

VatCodesWindowSetup deliverySetup()
{
    return {
        "TForm1018",
        "Nomenclator coduri TVA pentru livrari SAF-T / E-Factura",
        {QStringLiteral("Cod taxa"), QStringLiteral("Cod SAF-T (taxcode)"), QStringLiteral("Cod E-factura"), QStringLiteral("Descriere")},
        deliveryColumns(),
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
    if (!scrie) {
        // a mode of another area: the chosen row, every column of the list
        const int r = cxGrid2DBTableView2->currentRow();
        // A negative current row stands for no row; the && then stops before pickedRow is called
        // and the choice is reported as not made.
        return r >= 0 && s_.pickers().choose(QStringLiteral("TForm1018"), mode, {shell::pickedRow(*cxGrid2DBTableView2, r)});
    }
    (*scrie)(cod);
    return true;
}

} // namespace setup
