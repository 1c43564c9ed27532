/*
 * Opens the zint library on the first call to zintLibrary and hands out one shared table of its
 * functions.
 */
#include "platform/report/zint_library.h"
#include "platform/library/shared_library.h"

namespace platform::report {

namespace {

ZintLibrary load()
{
    // Static, so the library object outlives load() along with the pointers resolved from it.
    static const SharedLibrary lib(ZINT_SONAME, "codurile de bare");
    ZintLibrary z{};
    lib.resolve(z.ZBarcode_Create, "ZBarcode_Create");
    lib.resolve(z.ZBarcode_Delete, "ZBarcode_Delete");
    lib.resolve(z.ZBarcode_Encode_and_Buffer_Vector, "ZBarcode_Encode_and_Buffer_Vector");
    return z;
}

} // namespace

const ZintLibrary& zintLibrary()
{
    static const ZintLibrary z = load();
    return z;
}

} // namespace platform::report
