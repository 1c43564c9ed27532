/*
 * Checks a file download against a local HTTP server, and the reading of the major number from a
 * version text. The download reports success only for a complete good answer, and a failure must
 * leave the disk as it was.
 */
#include "shell/core/download_file.h"
#include "shell/core/program_version.h"

#include "platform/net/testing/local_http_server.h"
#include "platform/net/testing/test_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;
using platform::net::testing::fileContent;

namespace {

} // namespace

// A failed download must say so: the update check's "no connection" alert depends on it.
TEST(DescarcaFisier, TrueOnlyWhenTheWholeResourceArrived)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("LastVersion.xml"));
    LocalHttpServer server;
    server.route("/files/Versiuni/LastVersion.xml", Reply::text(200, "<Versiune>843.0.1</Versiune>"));
    // The error answer has a body, which must not end up in the file as if it were the resource.
    server.route("/eroare", Reply::text(500, "eroare interna"));

    EXPECT_TRUE(shell::DescarcaFisier(server.url(QStringLiteral("/files/Versiuni/LastVersion.xml")), file));
    EXPECT_EQ(fileContent(file), "<Versiune>843.0.1</Versiune>");
    EXPECT_TRUE(server.requests().value(0).header("User-Agent").startsWith("shell_core_tests"));

    EXPECT_FALSE(shell::DescarcaFisier(server.url(QStringLiteral("/lipsa")), file));
    EXPECT_FALSE(shell::DescarcaFisier(server.url(QStringLiteral("/eroare")), file));
    // Two failed downloads to the same path have left the earlier content untouched.
    EXPECT_EQ(fileContent(file), "<Versiune>843.0.1</Versiune>");

    QString dead;
    {
        // The server is destroyed at the end of this block, so its address is left with nobody
        // listening.
        LocalHttpServer gone;
        dead = gone.url(QStringLiteral("/x"));
    }
    // A name not used before, so the check below cannot be met by an earlier file.
    const QString fresh = dir.filePath(QStringLiteral("nou.xml"));
    EXPECT_FALSE(shell::DescarcaFisier(dead, fresh));
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST(ProgramVersion, MajorNumberIsTheNumberBeforeTheFirstPoint)
{
    // The text has to begin with digits: a leading letter or point gives no number, while a number
    // without any point counts whole.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"842.4.25", 842}, {"843.0.1", 843}, {"1000.0.0", 1000}, {"1.0.0", 1},
        {"7", 7},          {"", std::nullopt}, {"v843.1", std::nullopt}, {".1.2", std::nullopt},
    };
    for (const auto& [text, major] : cases)
        EXPECT_EQ(shell::NumarMajor(QString::fromLatin1(text)), major) << text;
    QString running;
    shell::VersiuneProgram(running);
    EXPECT_EQ(running.count(QLatin1Char('.')), 2);
    EXPECT_TRUE(shell::NumarMajor(running).has_value());
}
