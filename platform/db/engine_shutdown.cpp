#include "platform/db/engine_shutdown.h"

#include <ibase.h>

namespace platform::db {

namespace {

constexpr unsigned kShutdownTimeoutMs = 5000;

// non-zero refuses the shutdown
int refuseSignal(const int reason, const int, void*)
{
    return reason == fb_shutrsn_signal ? 1 : 0;
}

} // namespace

void keepEngineOnSignals()
{
    static bool registered = false;
    if (registered)
        return;
    ISC_STATUS_ARRAY status = {};
    fb_shutdown_callback(status, refuseSignal, fb_shut_confirmation, nullptr);
    registered = status[1] == 0;
}

void shutdownEngine()
{
    fb_shutdown(kShutdownTimeoutMs, fb_shutrsn_app_stopped);
}

} // namespace platform::db
