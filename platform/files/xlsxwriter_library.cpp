/*
 * Builds one process-wide table of libxlsxwriter function pointers on first use and returns that
 * same table afterwards. load() opens the library and looks the functions up by name, and
 * xlsxWriter() keeps the result in a static. A library or function that cannot be found ends the
 * call with LibraryError, which reaches the caller unchanged.
 */
#include "platform/files/xlsxwriter_library.h"
#include "platform/library/shared_library.h"

namespace platform::files {

namespace {

XlsxWriterLibrary load()
{
    static const SharedLibrary lib(XLSXWRITER_SONAME, "exportul in fisiere .xlsx");
    // The braces null the pointers, so a field added to the struct without a resolve line here
    // stays null.
    XlsxWriterLibrary w{};
    lib.resolve(w.workbook_new_opt, "workbook_new_opt");
    lib.resolve(w.workbook_add_worksheet, "workbook_add_worksheet");
    lib.resolve(w.workbook_add_format, "workbook_add_format");
    lib.resolve(w.workbook_close, "workbook_close");
    lib.resolve(w.format_set_bold, "format_set_bold");
    lib.resolve(w.format_set_num_format, "format_set_num_format");
    lib.resolve(w.format_set_border, "format_set_border");
    lib.resolve(w.format_set_bg_color, "format_set_bg_color");
    lib.resolve(w.worksheet_set_column, "worksheet_set_column");
    lib.resolve(w.worksheet_set_row_opt, "worksheet_set_row_opt");
    lib.resolve(w.worksheet_write_string, "worksheet_write_string");
    lib.resolve(w.worksheet_write_number, "worksheet_write_number");
    lib.resolve(w.worksheet_write_datetime, "worksheet_write_datetime");
    lib.resolve(w.worksheet_write_formula, "worksheet_write_formula");
    lib.resolve(w.lxw_strerror, "lxw_strerror");
    lib.resolve(w.format_set_align, "format_set_align");
    lib.resolve(w.format_set_text_wrap, "format_set_text_wrap");
    lib.resolve(w.format_set_font_color, "format_set_font_color");
    lib.resolve(w.format_set_font_size, "format_set_font_size");
    lib.resolve(w.worksheet_merge_range, "worksheet_merge_range");
    lib.resolve(w.worksheet_write_blank, "worksheet_write_blank");
    return w;
}

} // namespace

const XlsxWriterLibrary& xlsxWriter()
{
    // If load() throws, w stays uninitialised and the next call tries the load again.
    static const XlsxWriterLibrary w = load();
    return w;
}

} // namespace platform::files
