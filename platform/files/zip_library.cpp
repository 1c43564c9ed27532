/*
 * Builds the shared table of libzip functions on first use, for reading archives and for writing
 * entries back. zipLibrary() keeps the table in a static and turns a LibraryError into a
 * SpreadsheetError with the same text, so callers handle one error type for a bad archive and for
 * a library that will not load. A failed load is not remembered: the next call tries again.
 */
#include "platform/files/zip_library.h"
#include "platform/files/workbook.h"
#include "platform/library/shared_library.h"

namespace platform::files {

namespace {

ZipLibrary load()
{
    static const SharedLibrary lib(LIBZIP_SONAME, "citirea fisierelor .xlsx");
    ZipLibrary z{};
    lib.resolve(z.zip_open, "zip_open");
    lib.resolve(z.zip_discard, "zip_discard");
    lib.resolve(z.zip_fopen, "zip_fopen");
    lib.resolve(z.zip_fclose, "zip_fclose");
    lib.resolve(z.zip_fread, "zip_fread");
    lib.resolve(z.zip_get_num_entries, "zip_get_num_entries");
    lib.resolve(z.zip_get_name, "zip_get_name");
    lib.resolve(z.zip_fopen_index, "zip_fopen_index");
    lib.resolve(z.zip_get_error, "zip_get_error");
    lib.resolve(z.zip_error_code_zip, "zip_error_code_zip");
    lib.resolve(z.zip_error_init_with_code, "zip_error_init_with_code");
    lib.resolve(z.zip_error_strerror, "zip_error_strerror");
    lib.resolve(z.zip_error_fini, "zip_error_fini");
    lib.resolve(z.zip_source_buffer, "zip_source_buffer");
    lib.resolve(z.zip_source_free, "zip_source_free");
    lib.resolve(z.zip_file_replace, "zip_file_replace");
    lib.resolve(z.zip_close, "zip_close");
    return z;
}

} // namespace

const ZipLibrary& zipLibrary()
{
    // The try has to enclose the static, since load() runs during its initialisation.
    try {
        static const ZipLibrary z = load();
        return z;
    } catch (const LibraryError& e) {
        throw SpreadsheetError(e.text());
    }
}

} // namespace platform::files
