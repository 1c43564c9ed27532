#pragma once
// SIGTERM and SIGINT turned into quitNow() run from the event loop: the
// handler only writes to a pipe, a socket notifier reads it in the main thread.

namespace platform {

// Installs the handlers (once); the notifier belongs to the application object.
void quitOnTerminationSignals();

} // namespace platform
