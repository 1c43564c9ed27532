#pragma once
// A change to an account's definition goes to the master chart and to the
// chart of every month in IDLUNA, earlier and later months alike.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>
#include <functional>

namespace setup {

// Runs `write` on "NCONT", then on each month's chart in IDLUNA order, after
// locking the months (as a new month does) in `wTrans`.
void forEveryChart(platform::db::Database& db, platform::db::Transaction& wTrans,
                   const std::function<void(const QString& table)>& write);

} // namespace setup
