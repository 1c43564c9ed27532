/*
 * Ends a session in a fixed order and decides what runs when the process quits. quitOnSignals
 * installs the plain engine shutdown; a SessionEndOnQuit puts endSession in front of it for as
 * long as it lives.
 */
#include "shell/core/session_end.h"
#include "platform/db/engine_shutdown.h"
#include "platform/process/quit.h"
#include "platform/process/termination_signals.h"
#include "shell/core/data_module.h"
#include "shell/core/main_window_setup.h"
#include "shell/core/working_context.h"
#include "shell/core/write_pattern.h"

namespace shell {

void endSession(Tg& tg, const WorkingContext& ctx)
{
    // first, so that the "Iesire" commit cannot take a window's pending edits with it
    for (platform::db::Database* db : {&tg.useri, &tg.dgest, &tg.dbDoc})
        db->rollbackTransactions();
    if (tg.dgest.isOpen()) {
        ScrieInBazaTacut(tg.wtrans, [&] {
            ScrieJurnalLogin(tg.dgest, tg.wtrans, ctx.NumePrenumeUtilizator, QStringLiteral("Iesire"));
        });
    }
    for (platform::db::Database* db : {&tg.dbDoc, &tg.dgest, &tg.useri})
        db->forceClose();
}

void quitOnSignals()
{
    platform::db::keepEngineOnSignals();
    platform::setQuitAction(platform::db::shutdownEngine);
    platform::quitOnTerminationSignals();
}

SessionEndOnQuit::SessionEndOnQuit(Tg& tg, const WorkingContext& ctx)
{
    // Holds references, not copies: tg and ctx must outlive this object.
    platform::setQuitAction([&tg, &ctx] {
        endSession(tg, ctx);
        platform::db::shutdownEngine();
    });
}

SessionEndOnQuit::~SessionEndOnQuit()
{
    // Back to the action quitOnSignals installed, so a later quit no longer touches tg and ctx,
    // which may be gone by then.
    platform::setQuitAction(platform::db::shutdownEngine);
}

} // namespace shell
