#pragma once
// The months of IDLUNA as the chart's writers need them: the suffix of each
// month's tables ("MMYYYY"), in IDLUNA order, every one checked before it is
// pasted into a table name.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>
#include <QStringList>

namespace setup {

// The suffixes of every month. Throws DbError for a month whose suffix is not
// six digits: its tables cannot be named.
QStringList monthSuffixes(platform::db::Database& db, platform::db::Transaction& tr);

// The same, read after locking every IDLUNA row in `tr`. A new month takes the
// same lock before it copies the previous month's chart, so a chart change
// and a new month never miss each other; the one that comes second fails at
// once with the lock error (no-wait transactions) and writes nothing.
QStringList lockedMonthSuffixes(platform::db::Database& db, platform::db::Transaction& tr);

// "NCONT" + suffix, checked.
QString monthChart(const QString& suffix);
// True when the month's chart table exists (a month can be listed before its
// tables are made).
bool monthChartExists(platform::db::Database& db, platform::db::Transaction& tr, const QString& suffix);

} // namespace setup
