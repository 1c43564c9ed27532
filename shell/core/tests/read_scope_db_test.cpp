/*
 * Tests the scope that bounds a read: ReadScope as an object, and readScoped, which runs a
 * function inside such a scope and turns a database error into a message and a false result. The
 * transaction r is started by the first query and must be ended when the outermost scope closes,
 * whether the body finishes, fails or throws.
 */
#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/core/read_scope.h"
#include "shell/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <stdexcept>

using shell::readScoped;
using shell::ReadScope;

namespace {

// Opening the query starts the transaction if none is running, and the query's end does not finish
// it. The tests rely on this to leave a read open.
int countRoles(platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select count(*) from ROLURI"));
    q.open();
    return q.field(0).asInt();
}

} // namespace

TEST(ReadScopeDb, EndsItsReadOnEveryPath)
{
    platform::testing::TestDb t(QStringLiteral("users"));
    shell::ScriptedMessages mesaje;
    platform::db::Transaction r(t.db);

    // -1 cannot be a count, so a value above 0 proves that the function ran and read rows.
    int roluri = -1;
    EXPECT_TRUE(readScoped(r, mesaje, QStringLiteral("T"), [&] {
        EXPECT_TRUE(r.isReadOnly());
        roluri = countRoles(r);
    }));
    EXPECT_GT(roluri, 0);
    EXPECT_FALSE(r.inTransaction());
    EXPECT_TRUE(mesaje.empty());

    // a database error is shown, and the read still ends
    EXPECT_FALSE(readScoped(r, mesaje, QStringLiteral("T"), [&] {
        platform::db::Query q(r);
        q.setSql(QStringLiteral("select NOSUCH from ROLURI"));
        q.open();
    }));
    EXPECT_FALSE(r.inTransaction());
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_EQ(mesaje.last().titlu, QStringLiteral("T"));
    EXPECT_TRUE(mesaje.lastText().contains(QStringLiteral("NOSUCH"))) << mesaje.lastText().toStdString();

    // any other exception goes on to the caller, past a read that ended
    EXPECT_THROW(readScoped(r, mesaje, QString(), [&] {
        countRoles(r);
        throw std::runtime_error("not a database error");
    }),
                 std::runtime_error);
    EXPECT_FALSE(r.inTransaction());
}

TEST(ReadScopeDb, ReadsOnlyAndLeavesNothingWritten)
{
    platform::testing::TestDb t(QStringLiteral("users"));
    shell::ScriptedMessages mesaje;
    platform::db::Transaction r(t.db);
    // The update fails because the scope's transaction is read-only, and it takes the same path as
    // other database errors: a message and false.
    EXPECT_FALSE(readScoped(r, mesaje, QString(), [&] {
        platform::db::Query q(r);
        q.setSql(QStringLiteral("update ROLURI set DENUMIRE = 'x'"));
        q.execute();
    }));
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_TRUE(mesaje.lastText().contains(QStringLiteral("read-only"))) << mesaje.lastText().toStdString();
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ROLURI where DENUMIRE = 'x'")), QStringLiteral("0"));
}

// Cursors and blob ids belong to the transaction: rows not read inside the
// scope cannot be read after it.
TEST(ReadScopeDb, CursorsDieWithTheScope)
{
    platform::testing::TestDb t(QStringLiteral("users"));
    platform::db::Transaction r(t.db);
    platform::db::Query q(r);
    {
        ReadScope scope(r);
        // The union lists each role twice, so a second row is there to fetch; next() fails because
        // the transaction has ended, not because the rows ran out.
        q.setSql(QStringLiteral("select ID from ROLURI union all select ID from ROLURI"));
        q.open();
        ASSERT_FALSE(q.eof());
    }
    EXPECT_FALSE(r.inTransaction());
    EXPECT_THROW(q.next(), platform::db::DbError);
}

TEST(ReadScopeDb, TheOutermostScopeEndsTheRead)
{
    platform::testing::TestDb t(QStringLiteral("users"));
    platform::db::Transaction r(t.db);
    {
        ReadScope outer(r);
        {
            ReadScope inner(r);
            countRoles(r);
        }
        // Closing the inner scope must not end the read, or the outer scope's remaining queries
        // would lose their cursors.
        EXPECT_TRUE(r.inTransaction());
        countRoles(r);
    }
    EXPECT_FALSE(r.inTransaction());

    // a read left open outside any scope ends with the next scope
    countRoles(r);
    // Confirms the starting point: without a read already running, the scope below would prove
    // nothing new.
    ASSERT_TRUE(r.inTransaction());
    {
        ReadScope scope(r);
        countRoles(r);
    }
    EXPECT_FALSE(r.inTransaction());
}
