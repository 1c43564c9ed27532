/*
 * Loads the Firebird client on first use and hands out its entry points. Hooks registered earlier
 * wait in a list that load() runs and empties; later ones run at once.
 */
#include "platform/db/client_library.h"
#include "platform/db/db_error.h"
#include "platform/library/shared_library.h"

#include <mutex>
#include <vector>

namespace platform::db {

namespace {

struct Hooks {
    std::mutex mutex;
    bool loaded = false;
    std::vector<std::function<void(const ClientLibrary&)>> pending;
};

Hooks& hooks()
{
    static Hooks h;
    return h;
}

ClientLibrary load()
{
    static const SharedLibrary lib(FBCLIENT_SONAME, "bazele de date (clientul Firebird)");
    ClientLibrary c{};
    lib.resolve(c.fb_get_master_interface, "fb_get_master_interface");
    lib.resolve(c.fb_shutdown_callback, "fb_shutdown_callback");
    lib.resolve(c.fb_shutdown, "fb_shutdown");
    lib.resolve(c.isc_portable_integer, "isc_portable_integer");
    Hooks& h = hooks();
    const std::lock_guard lock(h.mutex);
    // Hooks run with the mutex held and the library object still being built, so they must use the
    // reference they get and call none of this file's functions.
    for (const auto& f : h.pending)
        f(c);
    h.pending.clear();
    h.loaded = true;
    return c;
}

} // namespace

const ClientLibrary& clientLibrary()
{
    try {
        // If load() throws, the static stays unset and the next call tries again.
        static const ClientLibrary c = load();
        return c;
    } catch (const LibraryError& e) {
        throw DbError(0, e.text());
    }
}

void whenClientLibraryLoaded(std::function<void(const ClientLibrary&)> f)
{
    {
        Hooks& h = hooks();
        const std::lock_guard lock(h.mutex);
        if (!h.loaded) {
            h.pending.push_back(std::move(f));
            return;
        }
    }
    f(clientLibrary());
}

bool clientLibraryLoaded()
{
    Hooks& h = hooks();
    const std::lock_guard lock(h.mutex);
    return h.loaded;
}

} // namespace platform::db
