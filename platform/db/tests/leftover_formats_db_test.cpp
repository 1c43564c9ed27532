// A table change whose commit fails (as one killed inside its commit) leaves
// a format the next change would duplicate: the steps refuse to go on until a
// backup and restore has rebuilt the formats.

#include "platform/db/tests/scratch_db.h"

#include "platform/db/leftover_formats.h"
#include "platform/testing/kill_driver.h"

#include <gtest/gtest.h>

namespace {

using platform::db::DbError;

TEST(LeftoverFormatsDb, AFailedTableChangeIsRefusedUntilRestored)
{
    platform::db::test::ScratchDb s;
    EXPECT_EQ(platform::db::tablesWithLeftoverFormats(s.db), QStringList());
    EXPECT_NO_THROW(platform::db::refuseLeftoverFormats(s.db));

    platform::db::Query q(s.tr);
    for (const char* sql : {"insert into T (ID, S) values (1, 'a')", "insert into T (ID, S) values (2, 'a')"}) {
        q.setRawSql(QString::fromLatin1(sql));
        q.execute();
    }
    s.tr.commit();
    s.db.clearStatementCache();
    // the new format is written before the index fails the commit
    for (const char* sql : {"alter table T add EXTRA integer", "create unique index UX_T_S on T (S)"}) {
        q.setRawSql(QString::fromLatin1(sql));
        q.execute();
    }
    q.close();
    EXPECT_THROW(s.tr.commit(), DbError);
    s.tr.rollback();

    EXPECT_EQ(platform::db::tablesWithLeftoverFormats(s.db), QStringList{QStringLiteral("T")});
    try {
        platform::db::refuseLeftoverFormats(s.db);
        ADD_FAILURE() << "no refusal";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.serverText().contains(u"modificare de structura intrerupta (tabelele T)")) << e.serverText().toStdString();
        EXPECT_TRUE(e.serverText().contains(u"gbak")) << e.serverText().toStdString();
    }

    s.db.close();
    EXPECT_EQ(platform::testing::restoreThroughBackup(s.path), QStringList());
    s.db.open();
    EXPECT_EQ(platform::db::tablesWithLeftoverFormats(s.db), QStringList());
    s.db.close();
}

} // namespace
