/*
 * Describes the purchase VAT code list to the shared VatCodesWindow and delivers the code picked
 * from it. The constructor passes the base class the columns, captions and edit boxes built by
 * purchaseSetup. When a code is chosen, the mode decides the route: a writer registered in
 * PurchaseVatCodePicker gets the code and its regime code, and otherwise the whole grid row goes
 * to the general pickers.
 */
#include "setup/ui/purchase_vat_codes_window.h"
#include "platform/ui/grid.h"
#include "shell/ui/picked_rows.h"

#include <cmath>

namespace setup {

namespace {

VatCodesWindowSetup purchaseSetup()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    QVector<GridColumn> columns{
        GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer).hidden(),
        GridColumn(QStringLiteral("CODTAXA"), QStringLiteral("Cod taxa"), ValueKind::Text, 80).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("TAXTYPE"), QStringLiteral("Cod SAF-T (taxtype)"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("TAXCODE"), QStringLiteral("Deducere 100%"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("EXPLICATII"), QStringLiteral("Descriere"), ValueKind::Text, 330),
    };
    // Each field here is also bound to an edit box further down, so a regime added or renamed must
    // change in both places.
    const std::pair<const char*, const char*> regimes[] = {
        {"TAXCODEDED50PR", "Deducere 50% cu prorata"}, {"TAXCODEDED50PRNOTKNOWN", "Deducere 50% cu prorata necunoscuta"},
        {"TAXCODEDED50", "Deducere 50%"},              {"TAXCODENEDED100", "Fara deducere 100%"},
        {"TAXCODEPR", "Deducere cu prorata"},          {"TAXCODENOTKNOWN", "Deducere necunoscuta prorata"},
        {"TAXCODENEDED50", "Fara deducere 50%"},
    };
    columns << vatRateAndJournalColumns();
    for (const auto& [field, caption] : regimes)
        columns << GridColumn(QLatin1String(field), QString::fromUtf8(caption), ValueKind::Text, 90);
    columns << vatAuditColumns(false);
    return {
        "TForm1031",
        "Nomenclator coduri TVA pentru achizitii SAF-T",
        {QStringLiteral("Cod taxa"), QStringLiteral("Descriere"), QStringLiteral("Deducere 100%")},
        columns,
        {{"cxTextEdit13", "Cod taxa", "CODTAXA"},
         {"cxTextEdit4", "Cod SAF-T (taxtype)", "TAXTYPE", 10},
         {"cxTextEdit3", "Descriere", "EXPLICATII"},
         {"cxTextEdit2", "Corespondenta rand D300", "RANDDECONT", 10},
         {"cxTextEdit1", "Deducere 100% (taxcode)", "TAXCODE", 10},
         {"cxTextEdit5", "Deducere 50% cu prorata", "TAXCODEDED50PR", 10},
         {"cxTextEdit8", "Deducere 50% cu prorata necunoscuta", "TAXCODEDED50PRNOTKNOWN", 10},
         {"cxTextEdit9", "Deducere 50%", "TAXCODEDED50", 10},
         {"cxTextEdit10", "Fara deducere 100%", "TAXCODENEDED100", 10},
         {"cxTextEdit11", "Deducere cu prorata", "TAXCODEPR", 10},
         {"cxTextEdit12", "Deducere  necunoscuta cu prorata", "TAXCODENOTKNOWN", 10},
         {"cxTextEdit14", "Fara deducere 50%", "TAXCODENEDED50", 10}},
        35,
    };
}

} // namespace

TForm1031::TForm1031(shell::Services& services, QWidget* parent)
    : VatCodesWindow(services, purchaseCodes(), purchaseSetup(), parent)
{
}

bool TForm1031::choose(int mode, const CodTva& cod)
{
    const auto* scrie = s_.state<PurchaseVatCodePicker>().moduri.find(mode);
    if (!scrie) {
        // a mode of another area: the chosen row, every column of the list
        const int r = cxGrid2DBTableView2->currentRow();
        // With no current row the answer is false and no picker is called.
        return r >= 0 && s_.pickers().choose(QStringLiteral("TForm1031"), mode, {shell::pickedRow(*cxGrid2DBTableView2, r)});
    }
    // the purchase callers take the rate as a whole number
    CodTva c = cod;
    // Rounds on a copy, so cod itself stays as it came; halves go away from zero, so 8.5 becomes 9
    // and 8.4 becomes 8.
    c.cotaTva = std::round(cod.cotaTva);
    // Stays empty when regim_ is outside regimeColumns(), so the writer can tell no regime from a
    // regime whose code is blank. The initial regim_ of 0 already selects the first regime column
    // if there is one.
    std::optional<QString> codRegim;
    if (regim_ >= 0 && regim_ < regimeColumns().size())
        codRegim = cod.coduri.value(regimeColumns().at(regim_));
    (*scrie)(c, codRegim);
    // Reports success once the writer has been called; nothing the writer does changes this
    // result.
    return true;
}

} // namespace setup
