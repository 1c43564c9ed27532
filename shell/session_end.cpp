/*
 * Ends a user's session on the shared connections and sets what a quit runs: a plain engine
 * shutdown at first and, while a SessionEndOnQuit lives, endSession() before that shutdown.
 */
#include "shell/session_end.h"
#include "platform/db/engine_shutdown.h"
#include "platform/process/quit.h"
#include "platform/process/termination_signals.h"
#include "shell/data_module.h"
#include "shell/main_window_setup.h"
#include "shell/working_context.h"
#include "shell/write_pattern.h"

namespace shell {

void endSession(Tg& tg, const WorkingContext& ctx)
{
    // first, so that the "Iesire" commit cannot take a window's pending edits with it
    for (kdb::Database* db : {&tg.useri, &tg.dgest, &tg.dbDoc})
        db->rollbackTransactions();
    if (tg.dgest.isOpen()) {
        ScrieInBazaTacut(tg.wtrans, [&] {
            ScrieJurnalLogin(tg.dgest, tg.wtrans, ctx.NumePrenumeUtilizator, QStringLiteral("Iesire"));
        });
    }
    for (kdb::Database* db : {&tg.dbDoc, &tg.dgest, &tg.useri})
        db->forceClose();
}

void quitOnSignals()
{
    kdb::keepEngineOnSignals();
    platform::setQuitAction(kdb::shutdownEngine);
    platform::quitOnTerminationSignals();
}

SessionEndOnQuit::SessionEndOnQuit(Tg& tg, const WorkingContext& ctx)
{
    // Both are captured by reference, so tg and ctx must outlive this object.
    platform::setQuitAction([&tg, &ctx] {
        endSession(tg, ctx);
        kdb::shutdownEngine();
    });
}

SessionEndOnQuit::~SessionEndOnQuit()
{
    // Puts back the plain shutdown, so that a later quit no longer reaches tg and ctx.
    platform::setQuitAction(kdb::shutdownEngine);
}

} // namespace shell
