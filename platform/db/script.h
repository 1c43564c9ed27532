#pragma once
// isql-style scripts: statements ended by the current terminator, which
// "SET TERM" changes (for PSQL bodies). Commits and isql settings are dropped;
// the caller owns the transaction.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>
#include <vector>

namespace platform::db {

std::vector<QString> splitScript(const QString& isqlText);

// Runs every statement of the script, raw, on tr; commits nothing.
void runScript(Database& db, Transaction& tr, const QString& isqlText);

} // namespace platform::db
