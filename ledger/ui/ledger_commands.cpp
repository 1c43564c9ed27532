/*
 * Connects the ledger to the shell at start-up: its windows go into the command registry, and its
 * functions are stored in service slots through which other areas reach them without including
 * ledger headers. Each slot is a small struct of callables kept in services.state, filled here and
 * called later. For currency turnovers the first callable returns an opaque handle from
 * IncepeInchiderea and the second does the rebuild.
 */
#include "ledger/ui/ledger_commands.h"

#include "ledger/balances.h"
#include "ledger/document_journal.h"
#include "ledger/document_posting.h"
#include "ledger/month_end_common.h"
#include "ledger/month_end_guard.h"
#include "ledger/report_layouts.h"
#include "ledger/state_debts.h"
#include "ledger/ui/account_sheet_window.h"
#include "ledger/ui/journal_list_windows.h"
#include "ledger/ui/journal_register_window.h"
#include "ledger/ui/month_reclose_window.h"
#include "ledger/ui/note_picker_modes.h"
#include "ledger/ui/note_types_window.h"
#include "ledger/ui/note_window.h"
#include "ledger/ui/posting_commands.h"
#include "ledger/ui/posting_note_viewer.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/currency_turnovers.h"
#include "shell/commands/document_journal.h"
#include "shell/commands/document_posting.h"
#include "shell/commands/partner_balances.h"
#include "shell/commands/services.h"
#include "shell/commands/posted_note_viewer.h"

namespace ledger {

// Several stored lambdas capture services by reference, so that object must outlive each of them.
void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    IncarcaMachetele();
    registry.add<TForm90>();
    registry.add<TForm59>();
    registry.add<TForm110>();
    registry.add<TForm88>();
    registry.add<TForm40>();
    registry.add<TForm139>();
    registry.add<TForm1089>();
    registry.add<TForm108>();
    registry.add<TForm124>();

    services.pickers().setOpener(QStringLiteral("TForm59"), [&services](int mode) { alegeTipNota(services, mode); });
    inregistreazaModurileJurnalului(services);
    inregistreazaSabloaneleSiInchiderile(registry, services);

    // the journal lines of other areas' documents
    services.state<shell::JurnalDocumente>() = {
        scrieJurnalDocument, [&services](int idJurnCont, const QString& tipCreanta) {
            // The context is read when the callback runs, not at registration, so a later change
            // of working month or user is picked up.
            shell::Tg& tg = services.tg();
            const shell::WorkingContext& ctx = services.context();
            ActualizeazaDatoriiStat(idJurnCont, tipCreanta, ctx.LunaCurenta, ctx.AnulCurent, tg.dgest, tg.rTrans, tg.wtrans,
                                    ctx.NumePrenumeUtilizator, services.messages());
        }};
    services.state<shell::PostareDocumente>() = postareDocumente(services.tg().dgest);
    // Filled by position: the four functions must stay in the order of the struct's members.
    services.state<shell::SolduriPartener>() = {SoldCont, SoldContPartener, SoldTrezorerie, SoldAvans};
    // the currency turnovers other areas' registers rebuild, under the month-end lock
    services.state<shell::RulajeValutare>() = {
        [](platform::db::Database& db, const QString& blocare, const QString& operatorNume, shell::Mesaje& mesaje,
           const QString& titlu) -> std::shared_ptr<void> { return IncepeInchiderea(db, {blocare}, operatorNume, mesaje, titlu); },
        [](platform::db::Transaction& tr, const QString& sufix, int idLuna, int luna, int anul) {
            RulajeValutaConturi(tr, {sufix, idLuna, luna, anul});
        }};
    services.state<shell::VizualizareNote>().arata = [&services](int idJurnCont, const QDate& data, const QString& titlu) {
        ArataContarea(services, idJurnCont, data, titlu);
    };
    services.state<shell::VizualizareNote>().deschisa = [&services] {
        // The viewer window may not have been created yet, so a null pointer and a hidden window
        // both count as not open.
        const TForm149* w = FereastraContarii(services);
        return w && w->isVisible();
    };
}

} // namespace ledger
