#pragma once
// libzint, opened by the first barcode drawn instead of at program start.
// Internal to platform/report.

#include <zint.h>

namespace platform::report {

struct ZintLibrary {
    decltype(&::ZBarcode_Create) ZBarcode_Create;
    decltype(&::ZBarcode_Delete) ZBarcode_Delete;
    decltype(&::ZBarcode_Encode_and_Buffer_Vector) ZBarcode_Encode_and_Buffer_Vector;
};

// platform::LibraryError with the reason when the library cannot be loaded.
const ZintLibrary& zintLibrary();

} // namespace platform::report
