#pragma once
// Record formats left behind by a killed DDL commit on existing tables.
//
// A commit that changes a table writes the table's new format (RDB$FORMATS)
// outside the transaction; when the process dies inside that commit the row
// stays while the table's format counter rolls back. The next change of that
// table writes a second row under the same number, after which Firebird 3
// stops with a bugcheck ("invalid SEND request (167)") on every write or
// change of the table. The rows cannot be removed in place; a backup and
// restore rebuilds the formats.

#include "platform/db/database.h"

#include <QStringList>

namespace platform::db {

// Tables that have a format numbered past their current one.
QStringList tablesWithLeftoverFormats(Database& db);

// Throws DbError naming those tables before any DDL would make them unusable.
void refuseLeftoverFormats(Database& db);

} // namespace platform::db
