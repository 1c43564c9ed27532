/*
 * Builds the shared table of libcurl functions at the first call of curl() and initialises libcurl
 * in the same step. load() resolves the functions before it uses one of them, global_init, and
 * curl() keeps the finished table in a static. A LibraryError on the way becomes a NetError with
 * the same text, and the next call tries again.
 */
#include "platform/net/curl_library.h"
#include "platform/library/shared_library.h"
#include "platform/net/net_error.h"

namespace platform::net {

namespace {

CurlLibrary load()
{
    static const SharedLibrary lib(CURL_SONAME, "comunicatia prin internet");
    CurlLibrary c{};
    lib.resolve(c.global_init, "curl_global_init");
    lib.resolve(c.easy_init, "curl_easy_init");
    lib.resolve(c.easy_cleanup, "curl_easy_cleanup");
    lib.resolve(c.easy_setopt, "curl_easy_setopt");
    lib.resolve(c.easy_getinfo, "curl_easy_getinfo");
    lib.resolve(c.easy_perform, "curl_easy_perform");
    lib.resolve(c.slist_append, "curl_slist_append");
    lib.resolve(c.slist_free_all, "curl_slist_free_all");
    lib.resolve(c.mime_init, "curl_mime_init");
    lib.resolve(c.mime_free, "curl_mime_free");
    lib.resolve(c.mime_addpart, "curl_mime_addpart");
    lib.resolve(c.mime_data, "curl_mime_data");
    lib.resolve(c.mime_filedata, "curl_mime_filedata");
    lib.resolve(c.mime_filename, "curl_mime_filename");
    lib.resolve(c.mime_type, "curl_mime_type");
    lib.resolve(c.mime_encoder, "curl_mime_encoder");
    lib.resolve(c.mime_subparts, "curl_mime_subparts");
    // once per process, before any handle (not thread-safe in libcurl itself)
    c.global_init(CURL_GLOBAL_DEFAULT);
    return c;
}

} // namespace

const CurlLibrary& curl()
{
    try {
        // Threads that arrive during the initialisation wait for it, so no caller gets the table
        // before global_init has run.
        static const CurlLibrary c = load();
        return c;
    } catch (const LibraryError& e) {
        throw NetError(NetError::Kind::Other, e.text());
    }
}

} // namespace platform::net
