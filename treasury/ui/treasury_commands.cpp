/*
 * Connects the treasury windows and services to the shell at start-up. registerWindows adds the
 * windows to the command registry, tells the picker service how to open TForm508 and TForm941, and
 * records which window method receives the row picked in each mode. It also publishes exchange
 * rates, note deletion and open items through the state held in services, where other areas find
 * them. The lambdas stored here keep a reference to services, so it must outlive the registry of
 * pickers, timers and functions they are placed in.
 */
#include "treasury/ui/treasury_commands.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/network_access.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/commands/note_deletions.h"
#include "shell/commands/open_items.h"
#include "shell/commands/services.h"
#include "shell/core/read_scope.h"
#include "treasury/daily_rates.h"
#include "treasury/exchange_rates.h"
#include "treasury/note_open_items.h"
#include "treasury/open_items_store.h"
#include "treasury/ui/bank_accounts_window.h"
#include "treasury/ui/incoming_order_window.h"
#include "treasury/ui/incoming_orders_window.h"
#include "treasury/ui/open_items_picker.h"
#include "treasury/ui/payment_order_commands.h"
#include "treasury/ui/picked_open_item.h"
#include "treasury/ui/treasury_categories_window.h"
#include "treasury/ui/window_parts.h"

#include <memory>

namespace treasury {

namespace {

// The exchange rates of the day, made at the first tick and kept for the run.
struct RatesOfTheRun {
    // Null until ratesOfTheRun is first called.
    std::unique_ptr<CursuriZilei> rates;
};

// The exchange rates of the day, made when first needed.
CursuriZilei& ratesOfTheRun(shell::Services& services)
{
    // This must be a reference: the object made below is then stored in the shared state, and the
    // timer and the rate search use the same one.
    std::unique_ptr<CursuriZilei>& rates = services.state<RatesOfTheRun>().rates;
    if (!rates) {
        shell::Tg& tg = services.tg();
        // The object works on the shell's shared transactions, not on its own.
        rates = std::make_unique<CursuriZilei>(tg.dgest, tg.wtrans, tg.rTrans, services.context(),
                                               shell::networkSettings(services));
    }
    return *rates;
}

// The kind of category each picker mode lists (mode 17 lists both).
QString felCategorie(int mode)
{
    // The opener receives only a mode number, so the kind has to follow from it: 11 gives
    // "Incasari" for the category of a row, 12 falls to the default and gives "Plati" for the
    // commission. Mode 17 also gets "Plati" here, but alegeCategorie discards it. A new mode for
    // receipts needs a case of its own.
    switch (mode) {
    case 3: case 7: case 10: case 11: case 14: case 15: return QStringLiteral("Incasari");
    default: return QStringLiteral("Plati");
    }
}

// What the incoming payment order receives from the pickers it opens.
void registerIncomingOrderModes(shell::Services& services)
{
    // Picker name and mode together select the handler, so the mode given here must be the one the
    // window uses when it opens that picker.
    addMode<TForm106>(services, QStringLiteral("TForm508"), 4, [](TForm106& w, const shell::PickedRow& r) { w.alegeContBancar(r); });
    addMode<TForm106>(services, QStringLiteral("TForm68"), 13, [](TForm106& w, const shell::PickedRow& r) { w.alegePlatitor(r, true); });
    // Same picker as the payer above; only the mode number separates the two uses.
    addMode<TForm106>(services, QStringLiteral("TForm68"), 163, [](TForm106& w, const shell::PickedRow& r) {
        w.alegeCorespondent(r.integer(QStringLiteral("IDPARTENER")), r.text(QStringLiteral("DENUMIRE")));
    });
    // The account fields share one picker, and the mode carries the field: a field with value 2
    // uses mode 306. The loop relies on the enumerators from ContDebit to ContComision being
    // consecutive. camp is captured by value because the handler runs long after the loop has
    // ended.
    for (int camp = TForm106::ContDebit; camp <= TForm106::ContComision; ++camp)
        addMode<TForm106>(services, QStringLiteral("TForm33"), 304 + camp, [camp](TForm106& w, const shell::PickedRow& r) {
            w.alegeCont(camp, r.integer(QStringLiteral("IDCONT")), r.text(QStringLiteral("DENCONT")));
        });
    addMode<TForm106>(services, QStringLiteral("TForm941"), 11, [](TForm106& w, const shell::PickedRow& r) {
        w.alegeCategorieRand(r.integer(QStringLiteral("ID")), r.text(QStringLiteral("CODCATEG")), r.text(QStringLiteral("DENCATEG")));
    });
    addMode<TForm106>(services, QStringLiteral("TForm941"), 12, [](TForm106& w, const shell::PickedRow& r) {
        w.alegeCategorieComision(r.integer(QStringLiteral("ID")), r.text(QStringLiteral("CODCATEG")), r.text(QStringLiteral("DENCATEG")));
    });
    addMode<TForm106>(
        services, QStringLiteral("TForm331"), 16,
        [](TForm106& w, const shell::PickedRow& r) {
            // The allocation line is built from the picked row by the shared helper; the contract
            // and the supplier's bank account are passed beside it, read from the same row.
            const AllocationLine l = linieDinFacturaAleasa(r);
            w.adaugaFactura(l, r.text(QStringLiteral("NRCONTRACT")), r.integer(QStringLiteral("IDCONTRACT")),
                            r.text(QStringLiteral("CONTBANCARFURN")));
        },
        true);
    addMode<TForm111>(services, QStringLiteral("TForm941"), 14, [](TForm111& w, const shell::PickedRow& r) {
        w.alegeCategorie(r.integer(QStringLiteral("ID")), r.text(QStringLiteral("CODCATEG")), r.text(QStringLiteral("DENCATEG")));
    });
    addMode<TForm508>(services, QStringLiteral("TForm33"), 45, [](TForm508& w, const shell::PickedRow& r) {
        w.alegeContContabil(r.integer(QStringLiteral("IDCONT")), r.text(QStringLiteral("DENCONT")));
    });
}

} // namespace

void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    registry.add<TForm106>();
    registry.add<TForm111>();
    registry.add<TForm508>();
    registry.add<TForm941>();
    // An opener gets nothing but the mode, which must be set before the window is shown.
    services.pickers().setOpener(QStringLiteral("TForm508"), [&services](int mode) {
        auto* w = new TForm508(services);
        // Set here so that the window made with new is deleted on closing; TForm941 does this in
        // its own constructor.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->SeteazaModAlegere(mode);
        showModally(w);
    });
    services.pickers().setOpener(QStringLiteral("TForm941"),
                                 [&services](int mode) { alegeCategorie(services, mode, felCategorie(mode)); });
    registerIncomingOrderModes(services);
    registerPaymentOrderWindows(registry, services);

    // Timer4: today's rates while they are missing
    services.addTimer(20000, [&services] { ratesOfTheRun(services).Timer4Timer(); });

    // the rates as the other areas' windows ask for them
    services.state<shell::CursuriValutare>() = {
        [&services](const QString& simbol, const QDate& data) -> std::optional<double> {
            // CursValutar fills gasit and curs by reference. The starting value 1 is never taken
            // for a rate, since without gasit the caller gets nullopt.
            bool gasit = false;
            double curs = 1;
            shell::Tg& tg = services.tg();
            shell::ReadScope scope(tg.rTrans);
            // The context is read at each call, so a changed rate adjustment applies from the next
            // request on.
            const shell::WorkingContext& ctx = services.context();
            CursValutar(tg.dgest, tg.rTrans, simbol, data, gasit, curs, {ctx.CursBnrAlterat, ctx.ProcentCursAlterat});
            return gasit ? std::optional<double>(curs) : std::nullopt;
        },
        [&services](const QDate& data) { ratesOfTheRun(services).CautaCursValutar(data); }};

    // a journal note's open item and its settlements
    services.state<shell::StergeriNote>().add(
        {QStringLiteral("articole deschise si alocari de trezorerie"), RefuzStergereNota, StergeRanduriTrezorerieNota});

    // the open items every document save writes
    services.state<shell::PartideDeschise>() = partideDeschise();
}

} // namespace treasury
