#include "platform/db/engine_shutdown.h"
#include "platform/db/client_library.h"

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
    static bool asked = false;
    if (asked)
        return;
    asked = true;
    // the library may not be loaded yet: the refusal is registered as it loads
    whenClientLibraryLoaded([](const ClientLibrary& lib) {
        ISC_STATUS_ARRAY status = {};
        lib.fb_shutdown_callback(status, refuseSignal, fb_shut_confirmation, nullptr);
    });
}

void shutdownEngine()
{
    // an engine never loaded has nothing to shut down
    if (clientLibraryLoaded())
        clientLibrary().fb_shutdown(kShutdownTimeoutMs, fb_shutrsn_app_stopped);
}

} // namespace platform::db
