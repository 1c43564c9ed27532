#pragma once
// libcurl, opened at the first transfer instead of at program start (it brings
// some twenty libraries of its own). Internal to platform/net: call its
// functions as curl().easy_setopt(...), named as in libcurl without "curl_".

#include <curl/curl.h>

namespace platform::net {

struct CurlLibrary {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_perform) easy_perform;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
    decltype(&::curl_mime_init) mime_init;
    decltype(&::curl_mime_free) mime_free;
    decltype(&::curl_mime_addpart) mime_addpart;
    decltype(&::curl_mime_data) mime_data;
    decltype(&::curl_mime_filedata) mime_filedata;
    decltype(&::curl_mime_filename) mime_filename;
    decltype(&::curl_mime_type) mime_type;
    decltype(&::curl_mime_encoder) mime_encoder;
    decltype(&::curl_mime_subparts) mime_subparts;
};

// The library, opened and initialised by the first call; NetError (Kind::Other)
// with the reason when it cannot be loaded.
const CurlLibrary& curl();

} // namespace platform::net
