#pragma once
// One parameter value written into its slot of an input message, converted
// to the slot's type (text to numbers and dates, numbers to scaled integers,
// exact for decimal text).

#include "platform/db/columns.h"

#include <QByteArray>
#include <QVariant>

namespace platform::db {

// Writes `v` (null when null or invalid) into the slot of `c` in `message`.
// A blob's contents are not written: they go to `blobContents` and the result
// is true; the caller creates the blob when the statement runs and puts its id
// in the slot. `position` (from 0) names the parameter in errors.
bool encodeParameter(const Column& c, int position, const QVariant& v, unsigned char* message,
                     QByteArray& blobContents);

} // namespace platform::db
