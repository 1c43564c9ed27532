/*
 * Tests the checks made on a database file around opening it: whether a path is local, whether the
 * file looks like a database, and whether it has been cut short. The last two work on copies in a
 * temporary directory, some damaged on purpose, so the source databases stay intact.
 */
#include "platform/db/file_check.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/testing/damaged_databases.h"
#include "platform/testing/test_databases.h"

#include <gtest/gtest.h>

using namespace platform::db;

TEST(FileCheck, LocalPathsAndServerPaths)
{
    const std::pair<const char*, bool> cases[] = {
        {"/var/korvane/date/useri.fdb", true},   {"date/useri.fdb", true},
        {"C:\\Korvane\\useri.fdb", true},        {"c:/korvane/useri.fdb", true},
        {"server:/var/date/useri.fdb", false},   {"localhost/3051:/var/useri.fdb", false},
        {"10.0.0.5:C:\\date\\useri.fdb", false}, {"inet://server/useri.fdb", false},
    };
    for (const auto& [path, local] : cases)
        EXPECT_EQ(isLocalPath(QString::fromLatin1(path)), local) << path;
}

TEST(FileCheckDb, HeaderTellsADatabaseFromOtherFiles)
{
    QTemporaryDir dir;
    EXPECT_TRUE(looksLikeDatabase(platform::testing::copyDatabase(QStringLiteral("documents"), dir, QStringLiteral("bun.fdb"))));
    for (const platform::testing::Damage d : {platform::testing::Damage::Missing, platform::testing::Damage::Directory, platform::testing::Damage::NotADatabase, platform::testing::Damage::Empty}) {
        const QString path = platform::testing::copyDatabase(QStringLiteral("documents"), dir, QStringLiteral("rau.fdb"));
        platform::testing::damageDatabase(path, d);
        EXPECT_FALSE(looksLikeDatabase(path)) << static_cast<int>(d);
        // The next round copies to the same name. QFile::remove does not delete a directory, which
        // the Directory case leaves, so the second call handles that.
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
}

TEST(FileCheckDb, TruncatedCopyAttachesButIsCaught)
{
    QTemporaryDir dir;
    const QString path = platform::testing::copyDatabase(QStringLiteral("documents"), dir);
    {
        // The block closes this connection before the file is damaged. It also shows that the
        // check accepts an intact copy.
        Database intact(path);
        EXPECT_NO_THROW(checkNotTruncated(intact));
    }
    platform::testing::damageDatabase(path, platform::testing::Damage::Truncated);
    Database db(path);
    ASSERT_NO_THROW(db.open());   // the server notices nothing at attach time
    try {
        checkNotTruncated(db);
        FAIL() << "a truncated file passed the check";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), codes::ioError);
        // The main code is the general I/O error; the short file is told by a further code carried
        // in the same exception.
        EXPECT_TRUE(e.hasCode(codes::fileTooShort));
    }
    // what the check spares the user: the rows are missed only when read
    Transaction tr(db);
    Query q(tr);
    q.setSql(QStringLiteral("select count(*) from KT_UMPLUTURA"));
    EXPECT_THROW(q.execute(), DbError);
}
