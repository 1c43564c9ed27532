#pragma once
// libxlsxwriter, opened by the first export instead of at program start. Internal
// to platform/files: call its functions as xlsxWriter().workbook_new_opt(...).

#include <xlsxwriter.h>

namespace platform::files {

struct XlsxWriterLibrary {
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_close) workbook_close;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::format_set_border) format_set_border;
    decltype(&::format_set_bg_color) format_set_bg_color;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::worksheet_set_row_opt) worksheet_set_row_opt;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime;
    decltype(&::worksheet_write_formula) worksheet_write_formula;
    decltype(&::lxw_strerror) lxw_strerror;
    // the formatted sheets of styled_sheet.h
    decltype(&::format_set_align) format_set_align;
    decltype(&::format_set_text_wrap) format_set_text_wrap;
    decltype(&::format_set_font_color) format_set_font_color;
    decltype(&::format_set_font_size) format_set_font_size;
    decltype(&::worksheet_merge_range) worksheet_merge_range;
    decltype(&::worksheet_write_blank) worksheet_write_blank;
};

// platform::LibraryError with the reason when the library cannot be loaded.
const XlsxWriterLibrary& xlsxWriter();

} // namespace platform::files
