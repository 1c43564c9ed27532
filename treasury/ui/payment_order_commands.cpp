/*
 * Ties the payment order windows to the command registry and to the pickers whose rows they take
 * in. Each mode entry joins a picker's name and a mode number to a handler that unpacks the chosen
 * row and passes it to the waiting window. One picker can serve several fields, so the mode
 * decides where the row lands: TForm941 fills the commission category in mode 1, the line category
 * in mode 2 and the register's own category in mode 13. The numbers repeat those in kPlata and
 * kRegistruPlati, so change both sides together.
 */
#include "treasury/ui/payment_order_commands.h"

#include "treasury/ui/payment_order_window.h"
#include "treasury/ui/payment_orders_window.h"
#include "treasury/ui/picked_open_item.h"
#include "treasury/ui/window_parts.h"

namespace treasury {

namespace {

using W = TForm277;

// What the payment order receives from the pickers it opens.
void registerPaymentOrderModes(shell::Services& services)
{
    addMode<W>(services, QStringLiteral("TForm508"), 1, [](W& w, const shell::PickedRow& r) { w.alegeContBancar(r); });
    addMode<W>(services, QStringLiteral("TForm68"), 1, [](W& w, const shell::PickedRow& r) { w.alegeBeneficiar(r); });
    addMode<W>(services, QStringLiteral("TForm68"), 132, [](W& w, const shell::PickedRow& r) {
        w.alegeCorespondent(r.integer(QStringLiteral("IDPARTENER")), r.text(QStringLiteral("DENUMIRE")));
    });
    // The account picker is the same for four fields; the mode picks the field. A row chosen in
    // mode 11 reaches alegeCont with W::ContCredit. Each handler captures its own copy of the
    // field, since the loop variable is gone by the time a row is chosen.
    const std::pair<int, int> conturi[] = {{8, W::ContDebit}, {11, W::ContCredit}, {14, W::ContViramente}, {90, W::ContComision}};
    for (const auto& [mod, camp] : conturi)
        addMode<W>(services, QStringLiteral("TForm33"), mod, [camp = camp](W& w, const shell::PickedRow& r) {
            w.alegeCont(camp, r.integer(QStringLiteral("IDCONT")), r.text(QStringLiteral("DENCONT")));
        });
    addMode<W>(services, QStringLiteral("TForm941"), 1, [](W& w, const shell::PickedRow& r) {
        w.alegeCategorieComision(r.integer(QStringLiteral("ID")), r.text(QStringLiteral("CODCATEG")), r.text(QStringLiteral("DENCATEG")));
    });
    addMode<W>(services, QStringLiteral("TForm941"), 2, [](W& w, const shell::PickedRow& r) {
        w.alegeCategorieRand(r.integer(QStringLiteral("ID")), r.text(QStringLiteral("CODCATEG")), r.text(QStringLiteral("DENCATEG")));
    });
    // the works register's modes 21 and 22, for when it is there
    addMode<W>(services, QStringLiteral("TForm295"), 21, [](W& w, const shell::PickedRow& r) {
        w.alegeLucrarea(r.integer(QStringLiteral("IDLUCRARE")), r.text(QStringLiteral("DENUMIRE")));
    });
    addMode<TForm278>(services, QStringLiteral("TForm295"), 22, [](TForm278& w, const shell::PickedRow& r) {
        w.alegeLucrarea(r.integer(QStringLiteral("IDLUCRARE")), r.text(QStringLiteral("DENUMIRE")));
    });
    addMode<TForm278>(services, QStringLiteral("TForm941"), 13, [](TForm278& w, const shell::PickedRow& r) {
        w.alegeCategorie(r.integer(QStringLiteral("ID")), r.text(QStringLiteral("CODCATEG")), r.text(QStringLiteral("DENCATEG")));
    });
    addMode<W>(services, QStringLiteral("TForm331"), 3, [](W& w, const shell::PickedRow& r) { w.adaugaFactura(linieDinFacturaAleasa(r)); },
               true);
}

} // namespace

void registerPaymentOrderWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    registry.add<TForm277>();
    registry.add<TForm278>();
    // the callers' modes 1 to 4 are registered by their own areas
    services.pickers().setOpener(QStringLiteral("TForm278"), [&services](int mode) {
        // As a picker the register is a fresh window for each opening, freed when it closes. The
        // mode is set before it is shown because interogheaza reads it to build the list.
        auto* w = new TForm278(services);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->SeteazaModAlegere(mode);
        showModally(w);
    });
    registerPaymentOrderModes(services);
}

} // namespace treasury
