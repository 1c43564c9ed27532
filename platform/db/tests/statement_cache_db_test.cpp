#include "platform/db/statement_cache.h"
#include "platform/db/tests/scratch_db.h"

#include <firebird/Interface.h>
#include <gtest/gtest.h>

using namespace platform::db;
using platform::db::test::ScratchDb;

TEST(StatementCacheDb, KeepsTheRecentlyReturnedWithinItsCapacity)
{
    ScratchDb s;
    StatementCache cache(s.db, 2);
    const QString a = QStringLiteral("select ID from T"), b = QStringLiteral("select S from T"),
                  c = QStringLiteral("select C from T");
    const auto use = [&](const QString& sql) { cache.giveBack(sql, cache.acquire(sql, s.tr.active()), s.db.generation()); };
    use(a);
    use(b);
    use(a);   // a again: b is now the oldest
    use(c);
    EXPECT_EQ(cache.idleCount(), 2u);
    EXPECT_TRUE(cache.holds(a));
    EXPECT_FALSE(cache.holds(b));
    EXPECT_TRUE(cache.holds(c));

    // a lent statement is not lent twice; both come back
    FbHandle<Firebird::IStatement> first = cache.acquire(a, s.tr.active());
    FbHandle<Firebird::IStatement> second = cache.acquire(a, s.tr.active());
    EXPECT_NE(first.get(), second.get());
    cache.giveBack(a, std::move(first), s.db.generation());
    cache.giveBack(a, std::move(second), s.db.generation());
    EXPECT_EQ(cache.idleCount(), 2u);
    EXPECT_FALSE(cache.holds(c));

    // a statement from before a reconnect is not kept
    FbHandle<Firebird::IStatement> old = cache.acquire(a, s.tr.active());
    const unsigned generation = s.db.generation();
    s.db.forceClose();
    s.db.open();
    cache.giveBack(a, std::move(old), generation);
    EXPECT_EQ(cache.idleCount(), 1u);
}

// Why structure changes clear the cache first: an idle cached statement still
// holds its table.
TEST(StatementCacheDb, CachedStatementsHoldTheirTablesUntilCleared)
{
    ScratchDb s;
    Query q(s.tr);
    q.setRawSql(QStringLiteral("create table U (X integer)"));
    q.execute();
    s.tr.commit();
    q.setSql(QStringLiteral("select count(*) from U"));
    q.open();
    q.setSql(QString());   // the statement goes back to the cache
    s.tr.commit();

    const auto dropU = [&] {
        Transaction ddl(s.db);
        Query d(ddl);
        d.setRawSql(QStringLiteral("drop table U"));
        d.execute();
        ddl.commit();
    };
    try {
        dropU();
        FAIL() << "the table was dropped under a cached statement";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.hasCode(codes::objectInUse)) << e.serverText().toStdString();
    }
    s.db.clearStatementCache();
    EXPECT_NO_THROW(dropU());
}
