#pragma once
// The Firebird client library, opened by the first database call (on whichever
// thread makes it) instead of at program start. The OO API needs only the
// master interface; the other C entry points the program calls are here too.

#include <firebird/Interface.h>
#include <ibase.h>

#include <functional>

namespace platform::db {

struct ClientLibrary {
    decltype(&Firebird::fb_get_master_interface) fb_get_master_interface;
    decltype(&::fb_shutdown_callback) fb_shutdown_callback;
    decltype(&::fb_shutdown) fb_shutdown;
    decltype(&::isc_portable_integer) isc_portable_integer;
};

// The library, opened by the first call; DbError (code 0, Romanian text) when it
// cannot be loaded.
const ClientLibrary& clientLibrary();

// Runs `f` on the library as soon as it is loaded, before anything else uses it
// (or now, when it already is).
void whenClientLibraryLoaded(std::function<void(const ClientLibrary&)> f);

// Whether a call has loaded it yet.
bool clientLibraryLoaded();

} // namespace platform::db
