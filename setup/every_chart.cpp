/*
 * Locks the months before the first write, then passes the master chart and each month's chart to
 * the same callback.
 */
#include "setup/every_chart.h"
#include "setup/month_charts.h"

namespace setup {

void forEveryChart(platform::db::Database& db, platform::db::Transaction& wTrans,
                   const std::function<void(const QString& table)>& write)
{
    const QStringList months = lockedMonthSuffixes(db, wTrans);
    write(QStringLiteral("NCONT"));
    for (const QString& s : months)
        write(monthChart(s));
}

} // namespace setup
