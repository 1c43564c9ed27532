#pragma once
// libzip, opened by the first .xlsx read or .docx filled instead of at program start. Internal to
// platform/files: call its functions as zipLibrary().zip_open(...).

#include <zip.h>

namespace platform::files {

struct ZipLibrary {
    decltype(&::zip_open) zip_open;
    decltype(&::zip_discard) zip_discard;
    decltype(&::zip_fopen) zip_fopen;
    decltype(&::zip_fclose) zip_fclose;
    decltype(&::zip_fread) zip_fread;
    decltype(&::zip_get_num_entries) zip_get_num_entries;
    decltype(&::zip_get_name) zip_get_name;
    decltype(&::zip_fopen_index) zip_fopen_index;
    decltype(&::zip_get_error) zip_get_error;
    decltype(&::zip_error_code_zip) zip_error_code_zip;
    decltype(&::zip_error_init_with_code) zip_error_init_with_code;
    decltype(&::zip_error_strerror) zip_error_strerror;
    decltype(&::zip_error_fini) zip_error_fini;
    // writing entries back (filled document templates)
    decltype(&::zip_source_buffer) zip_source_buffer;
    decltype(&::zip_source_free) zip_source_free;
    decltype(&::zip_file_replace) zip_file_replace;
    decltype(&::zip_close) zip_close;
};

// SpreadsheetError with the reason when the library cannot be loaded.
const ZipLibrary& zipLibrary();

} // namespace platform::files
