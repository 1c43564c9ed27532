#pragma once
// Generator (sequence) values, 64-bit.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

namespace platform::db {

// gen_id(name, step) on the given transaction; step 0 reads without changing.
qint64 generatorValue(Database& db, Transaction& tr, const QString& generator, qint64 step = 1);

} // namespace platform::db
