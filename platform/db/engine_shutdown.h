#pragma once
// The client library catches SIGINT and SIGTERM itself and shuts its engine
// down, leaving the program on dead attachments; the program ends its session
// on its own instead and shuts the engine down last.

namespace platform::db {

// Refuses the library's shutdown on a signal (call before the first attachment;
// the library need not be loaded yet).
void keepEngineOnSignals();

// Shuts the engine down: every attachment still open is dropped, the database
// files are closed. Needed before std::_Exit, which skips the library's own exit handler.
void shutdownEngine();

} // namespace platform::db
