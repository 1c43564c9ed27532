#pragma once
// Relation ids left behind by a killed DDL commit.
//
// Firebird takes a new table's id from a counter in RDB$DATABASE, which the
// dead transaction rolls back, but writes the table's format (RDB$FORMATS) and
// page list (RDB$PAGES) outside that transaction, where they stay. The next
// table given one of those ids is then described by the old format: procedures
// and views over it fail to compile ("invalid request BLR ... context not
// defined") and its rows are read with the wrong columns. Running this before
// any DDL that creates tables moves the counter past those ids.

#include "platform/db/database.h"

namespace platform::db {

// Creates and drops one placeholder table per id that still carries the
// format or pages of a relation that does not exist; also drops placeholders
// a killed run left. Returns how many ids were skipped.
int skipLeftoverRelationIds(Database& db);

} // namespace platform::db
