/*
 * Registers the register, summary and money flow windows, and tells the pickers what to write back
 * when a row is chosen for one of them. Each addMode call ties a picker and a mode number to a
 * handler, which unpacks the picked row by field name and calls a method of the receiving window.
 * The number has to equal the one the window passes when it opens the picker.
 */
#include "treasury/ui/cash_register_commands.h"

#include "treasury/cash_register_layouts.h"
#include "treasury/ui/cash_register_currency_window.h"
#include "treasury/ui/cash_register_window.h"
#include "treasury/ui/money_flow_window.h"
#include "treasury/ui/treasury_summary_categories_window.h"
#include "treasury/ui/treasury_summary_window.h"
#include "treasury/ui/window_parts.h"

namespace treasury {

namespace {

using W = TForm107;

// Trims the field so that padding stored in the column does not reach the edits or later
// comparisons.
QString text(const shell::PickedRow& r, const char* camp)
{
    return r.text(QLatin1String(camp)).trimmed();
}

void registerCashRegisterModes(shell::Services& services)
{
    addMode<W>(services, QStringLiteral("TForm33"), 89, [](W& w, const shell::PickedRow& r) {
        w.alegeContRegistru(r.integer(QStringLiteral("IDCONT")), text(r, "DENCONT"), text(r, "DENUMIRE"));
    });
    // One mode per account field, numbered from the enum value: a field with value 2 gets mode
    // 319. The enumerators from ContComision to ContTransfer must stay consecutive, and reordering
    // them shifts the modes. camp is captured by value because the handler runs long after the
    // loop has ended.
    for (int camp = W::ContComision; camp <= W::ContTransfer; ++camp)
        addMode<W>(services, QStringLiteral("TForm33"), 317 + camp, [camp](W& w, const shell::PickedRow& r) {
            w.alegeContPanou(camp, r.integer(QStringLiteral("IDCONT")), text(r, "DENCONT"));
        });
    for (int camp = W::PartenerAvans; camp <= W::Client; ++camp)
        addMode<W>(services, QStringLiteral("TForm68"), 172 + camp, [camp](W& w, const shell::PickedRow& r) {
            w.alegePartener(camp, r.integer(QStringLiteral("IDPARTENER")), text(r, "DENUMIRE"));
        });
    // The bank account picker has two modes for the same window: 16 fills the register's own
    // account, with its journal note, and 17 the other account of a transfer, which takes no note.
    addMode<W>(services, QStringLiteral("TForm508"), 16, [](W& w, const shell::PickedRow& r) {
        w.alegeContBancar(r.integer(QStringLiteral("IDCONT")), text(r, "CODBANCA"), text(r, "CONT"), text(r, "BANCA"),
                          r.integer(QStringLiteral("IDNOTA")), r.integer(QStringLiteral("NRNOTA")),
                          r.integer(QStringLiteral("IDCONTCONTABIL")), text(r, "DENCONT"), text(r, "DENUMIRE"), false);
    });
    addMode<W>(services, QStringLiteral("TForm508"), 17, [](W& w, const shell::PickedRow& r) {
        w.alegeContBancarTransfer(r.integer(QStringLiteral("IDCONT")), text(r, "CODBANCA"), text(r, "CONT"),
                                  text(r, "BANCA"), r.integer(QStringLiteral("IDCONTCONTABIL")), text(r, "DENCONT"));
    });
    addMode<W>(services, QStringLiteral("TForm941"), 18, [](W& w, const shell::PickedRow& r) {
        w.alegeCategorie(r.integer(QStringLiteral("ID")), text(r, "CODCATEG"), text(r, "DENCATEG"));
    });
    // TForm198 opens the chart with this same 208. SIMBOLMONEDA may come back empty, and alegeCont
    // then looks the currency up itself.
    addMode<TForm198>(services, QStringLiteral("TForm33"), 208, [](TForm198& w, const shell::PickedRow& r) {
        w.alegeCont(r.integer(QStringLiteral("IDCONT")), text(r, "DENCONT"), text(r, "DENUMIRE"), text(r, "SIMBOLMONEDA"));
    });
}

} // namespace

void registerCashRegisterWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    IncarcaMachetele();
    registry.add<TForm107>();
    registry.add<TForm198>();
    registry.add<TForm955>();
    registry.add<TForm123>();
    registry.add<TForm50>();
    registerCashRegisterModes(services);
}

} // namespace treasury
