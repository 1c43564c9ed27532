/*
 * Turns lists of column and value pairs into insert and update statements, with checked names
 * written into the SQL text and values bound as parameters. MarkAndSweep builds on both to rewrite
 * the child rows of one parent: clearMarks, then keep for the rows that stay, then sweep. The work
 * runs on the caller's transaction and is not committed here.
 */
#include "platform/db/row_writes.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"

namespace platform::db {

namespace {

// Parameters are numbered: column names need not be valid parameter names.
QString parametru(int i)
{
    return QStringLiteral("p%1").arg(i);
}

} // namespace

// Columns A and B give "insert into T (A,B) values (:p0,:p1)". The list needs at least one pair,
// as empty parentheses are not valid SQL.
void insertRow(Transaction& tr, const QString& table, const ColumnValues& values)
{
    QStringList coloane, parametri;
    for (int i = 0; i < values.size(); ++i) {
        coloane << checkedIdentifier(values[i].first);
        parametri << u':' + parametru(i);
    }
    Query q(tr);
    q.setSql(QStringLiteral("insert into ") + checkedIdentifier(table) + QStringLiteral(" (") + coloane.join(u',')
             + QStringLiteral(") values (") + parametri.join(u',') + u')');
    for (int i = 0; i < values.size(); ++i)
        q.setVariant(parametru(i), values[i].second);
    q.execute();
}

int updateRow(Transaction& tr, const QString& table, const ColumnValues& values, const QString& keyColumn,
              const QVariant& key)
{
    QStringList perechi;
    for (int i = 0; i < values.size(); ++i)
        perechi << checkedIdentifier(values[i].first) + QStringLiteral("=:") + parametru(i);
    Query q(tr);
    q.setSql(QStringLiteral("update ") + checkedIdentifier(table) + QStringLiteral(" set ") + perechi.join(u',')
             + QStringLiteral(" where ") + checkedIdentifier(keyColumn) + QStringLiteral("=:cheie"));
    for (int i = 0; i < values.size(); ++i)
        q.setVariant(parametru(i), values[i].second);
    // The name "cheie" cannot clash with p0, p1 and so on. A null key matches no row, because "=
    // null" is not true in SQL.
    q.setVariant("cheie", key);
    q.execute();
    return q.rowsAffected();
}

MarkAndSweep::MarkAndSweep(Transaction& tr, QString table, QString keyColumn, QString parentColumn, QVariant parent,
                           QString markColumn)
    : tr_(tr), table_(checkedIdentifier(table)), key_(checkedIdentifier(keyColumn)),
      parentColumn_(checkedIdentifier(parentColumn)), mark_(checkedIdentifier(markColumn)), parent_(std::move(parent))
{
}

void MarkAndSweep::clearMarks()
{
    Query q(tr_);
    q.setSql(QStringLiteral("update ") + table_ + QStringLiteral(" set ") + mark_ + QStringLiteral("=null where ")
             + parentColumn_ + QStringLiteral("=:p"));
    q.setVariant("p", parent_);
    q.execute();
}

// The key must be numeric: text that does not convert counts as 0 and leads to an insert. The list
// is taken by value, so the added mark stays out of the caller's copy.
int MarkAndSweep::keep(const QVariant& key, ColumnValues values)
{
    values.append({mark_, QStringLiteral("T")});
    if (key.isNull() || key.toLongLong() == 0) {
        insertRow(tr_, table_, values);
        return 1;
    }
    return updateRow(tr_, table_, values, key_, key);
}

// With rows 1, 2 and 3, keeping 1 and inserting a new row leaves 2 and 3 unmarked, and both go.
// Marks stay set afterwards, so a later pass that skipped clearMarks would spare rows it did not
// keep.
int MarkAndSweep::sweep()
{
    Query q(tr_);
    q.setSql(QStringLiteral("delete from ") + table_ + QStringLiteral(" where ") + mark_ + QStringLiteral(" is null and ")
             + parentColumn_ + QStringLiteral("=:p"));
    q.setVariant("p", parent_);
    q.execute();
    return q.rowsAffected();
}

} // namespace platform::db
