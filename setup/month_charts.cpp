/*
 * Turns the rows of IDLUNA into table-name suffixes and builds or looks up the chart table of a
 * month. Both suffix lists pass through readSuffixes, which refuses a malformed month instead of
 * skipping it. The locking variant takes its row locks first and then reads the list in the same
 * transaction.
 */
#include "setup/month_charts.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"

#include <QRegularExpression>

namespace setup {

namespace {

QStringList readSuffixes(platform::db::Database& db, platform::db::Transaction& tr, const QString& sql)
{
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    QStringList out;
    platform::db::Query q(tr);
    q.setSql(sql);
    for (q.open(); !q.eof(); q.next()) {
        // "03" and "2024" give "032024"; "3" and "2024" give five digits and throw.
        const QString s = q.field(QStringLiteral("SIMBOL")).asString().trimmed()
                          + q.field(QStringLiteral("ANUL")).asString().trimmed();
        if (!sixDigits.match(s).hasMatch())
            throw platform::db::DbError(0, QStringLiteral("Luna \"%1\" din IDLUNA nu are un nume de tabela valid").arg(s));
        out << s;
    }
    return out;
}

} // namespace

QStringList monthSuffixes(platform::db::Database& db, platform::db::Transaction& tr)
{
    return readSuffixes(db, tr, QStringLiteral("select SIMBOL, ANUL from IDLUNA order by IDLUNA"));
}

QStringList lockedMonthSuffixes(platform::db::Database& db, platform::db::Transaction& tr)
{
    {
        // Fetching to the end locks every row. The locks belong to the transaction, so they
        // outlive this query.
        platform::db::Query lock(tr);
        lock.setSql(QStringLiteral("select IDLUNA from IDLUNA with lock"));
        // a row is locked when it is fetched
        for (lock.open(); !lock.eof(); lock.next()) {
        }
    }
    return monthSuffixes(db, tr);
}

QString monthChart(const QString& suffix)
{
    return platform::db::checkedIdentifier(QStringLiteral("NCONT") + suffix);
}

bool monthChartExists(platform::db::Database& db, platform::db::Transaction& tr, const QString& suffix)
{
    // An unusable suffix answers false here, whereas monthChart puts it through checkedIdentifier.
    if (!platform::db::isSafeIdentifier(QStringLiteral("NCONT") + suffix))
        return false;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :n"));
    q.set(QStringLiteral("n"), QStringLiteral("NCONT") + suffix);
    q.open();
    return !q.eof();
}

} // namespace setup
