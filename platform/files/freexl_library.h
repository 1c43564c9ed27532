#pragma once
// libfreexl, opened by the first .xls read instead of at program start. Internal
// to platform/files: call its functions as freexlLibrary().freexl_open(...).

#include <freexl.h>

namespace platform::files {

struct FreexlLibrary {
    decltype(&::freexl_open) freexl_open;
    decltype(&::freexl_close) freexl_close;
    decltype(&::freexl_get_info) freexl_get_info;
    decltype(&::freexl_get_worksheet_name) freexl_get_worksheet_name;
    decltype(&::freexl_select_active_worksheet) freexl_select_active_worksheet;
    decltype(&::freexl_worksheet_dimensions) freexl_worksheet_dimensions;
    decltype(&::freexl_get_cell_value) freexl_get_cell_value;
};

// SpreadsheetError with the reason when the library cannot be loaded.
const FreexlLibrary& freexlLibrary();

} // namespace platform::files
