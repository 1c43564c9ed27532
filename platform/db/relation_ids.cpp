/*
 * Moves the database's relation id counter past ids that still have formats or pages but no
 * relation. It does so by creating placeholder tables, which use up the ids, and dropping them
 * again. Reading the counter, creating and dropping each run in their own committed transaction,
 * so each step sees the result of the one before.
 */
#include "platform/db/relation_ids.h"
#include "platform/db/kill_point.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QStringList>

namespace platform::db {

namespace {

const QString kPlaceholder = QStringLiteral("KORVANE_ID_OCUPAT_");

// Next relation id and the highest id that has a format or pages but no relation.
std::pair<int, int> counterAndLeftover(Database& db)
{
    Transaction tr(db);
    Query q(tr);
    q.setSql(QStringLiteral(
        "select d.rdb$relation_id as proxim, "
        "(select max(f.rdb$relation_id) from rdb$formats f where not exists "
        "  (select 1 from rdb$relations r where r.rdb$relation_id = f.rdb$relation_id)) as formate, "
        "(select max(p.rdb$relation_id) from rdb$pages p where not exists "
        "  (select 1 from rdb$relations r where r.rdb$relation_id = p.rdb$relation_id)) as pagini "
        "from rdb$database d"));
    q.open();
    const int next = q.field(QStringLiteral("PROXIM")).asInt();
    int leftover = -1;
    for (const char* c : {"FORMATE", "PAGINI"})
        if (!q.field(QString::fromLatin1(c)).isNull())
            leftover = std::max(leftover, q.field(QString::fromLatin1(c)).asInt());
    q.close();
    tr.commit();
    return {next, leftover};
}

// Finds placeholder tables still present from a run that stopped between creating and dropping.
// Names are trimmed because the system tables pad them with blanks.
QStringList placeholders(Database& db)
{
    Transaction tr(db);
    Query q(tr);
    q.setSql(QStringLiteral("select trim(rdb$relation_name) as n from rdb$relations where rdb$relation_name starting with :p"));
    q.set(QStringLiteral("p"), kPlaceholder);
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.field(QStringLiteral("N")).asString();
    q.close();
    tr.commit();
    return out;
}

// The cache is cleared first so that prepared statements in it do not keep a table in use. One
// commit covers the whole list; an empty list touches nothing.
void runDdl(Database& db, const QStringList& statements)
{
    if (statements.isEmpty())
        return;
    db.clearStatementCache();
    Transaction tr(db);
    Query q(tr);
    for (const QString& s : statements) {
        q.setRawSql(s);
        q.execute();
        q.close();
    }
    tr.commit();
}

QStringList drops(const QStringList& tables)
{
    QStringList out;
    for (const QString& t : tables)
        out << QStringLiteral("drop table ") + t;
    return out;
}

} // namespace

// Returns the number of placeholders created, 0 when the counter is already past the leftovers.
// With next 130 and leftover 132 it creates and drops three tables; the counter then stands at 133
// and the second round stops.
int skipLeftoverRelationIds(Database& db)
{
    db.open();
    runDdl(db, drops(placeholders(db)));
    int skipped = 0;
    // live relations above the counter are stepped over by the engine, so a
    // round may fall short; a few rounds always reach past the leftovers
    for (int round = 0; round < 4; ++round) {
        const auto [next, leftover] = counterAndLeftover(db);
        if (leftover < next)
            break;
        QStringList creates, names;
        // The number only makes the name unique; the server assigns the real id. The range
        // includes leftover itself, since that id must be used up too.
        for (int id = next; id <= leftover; ++id) {
            names << kPlaceholder + QString::number(id);
            creates << QStringLiteral("create table %1 (X integer)").arg(names.back());
        }
        runDdl(db, creates);
        killPoint("relation-ids.placeholders-created");
        // The creates are already committed here. Stopping before this line leaves the tables for
        // the cleanup at the start of the next run.
        runDdl(db, drops(names));
        skipped += static_cast<int>(names.size());
    }
    return skipped;
}

} // namespace platform::db
