#pragma once
// Names that must be pasted into SQL text (per-month tables, generators) are
// checked here first; everything else travels as a parameter.

#include <QString>

namespace platform::db {

// Letters, digits, "_" and "$", starting with a letter; at most 63 characters.
bool isSafeIdentifier(const QString& name);
// Throws DbError when the name is not a safe identifier; returns it otherwise.
const QString& checkedIdentifier(const QString& name);

} // namespace platform::db
