// The crash tests' validation must tell a damaged database from the harmless
// leftovers of a killed engine.

#include "platform/testing/kill_driver.h"
#include "platform/testing/test_databases.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(ValidationDb, ASoundDatabasePassesAndDamagedPagesAreReported)
{
    QTemporaryDir dir;
    const QString path = platform::testing::copyDatabase(QStringLiteral("users"), dir);
    EXPECT_EQ(platform::testing::validationErrors(path), QStringList());

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // records of the system tables overwritten past their page headers
    for (int page = 3; page < 200; ++page) {
        f.seek(qint64(page) * 16384 + 200);
        f.write(QByteArray(8000, '\xAB'));
    }
    f.close();
    EXPECT_FALSE(platform::testing::validationErrors(path).isEmpty());
}
