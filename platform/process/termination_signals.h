#pragma once
// SIGTERM and SIGINT turned into quitNow() run from the event loop: they are
// blocked in every thread and taken by one thread that writes to a pipe, which
// a socket notifier reads in the main thread.

namespace platform {

// First thing in main, before any thread starts: the threads made later
// inherit the blocked signals.
void blockTerminationSignals();
// Starts the taking thread (once); the notifier belongs to the application object.
void quitOnTerminationSignals();

} // namespace platform
