/*
 * Fills a table of libfreexl function pointers at the first call and hands out that same table
 * afterwards.
 */
#include "platform/files/freexl_library.h"
#include "platform/files/workbook.h"
#include "platform/library/shared_library.h"

namespace platform::files {

namespace {

FreexlLibrary load()
{
    // Static, so the library object outlives this call and the pointers taken from it.
    static const SharedLibrary lib(FREEXL_SONAME, "citirea fisierelor .xls");
    FreexlLibrary x{};
    lib.resolve(x.freexl_open, "freexl_open");
    lib.resolve(x.freexl_close, "freexl_close");
    lib.resolve(x.freexl_get_info, "freexl_get_info");
    lib.resolve(x.freexl_get_worksheet_name, "freexl_get_worksheet_name");
    lib.resolve(x.freexl_select_active_worksheet, "freexl_select_active_worksheet");
    lib.resolve(x.freexl_worksheet_dimensions, "freexl_worksheet_dimensions");
    lib.resolve(x.freexl_get_cell_value, "freexl_get_cell_value");
    return x;
}

} // namespace

const FreexlLibrary& freexlLibrary()
{
    try {
        // If load() throws, the static stays uninitialised and the next call tries again.
        static const FreexlLibrary x = load();
        return x;
    } catch (const LibraryError& e) {
        throw SpreadsheetError(e.text());
    }
}

} // namespace platform::files
