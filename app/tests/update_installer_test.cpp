// korvane-update as the program starts it: from the update folder, with the
// configuration file and its folder; it replaces the program's files and
// starts the program again.

#include "platform/net/testing/test_files.h"
#include "admin/published_version.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using platform::net::testing::fileContent;
using platform::net::testing::writeFile;

namespace {

// Runs the real korvane-update binary on a throwaway tree and checks which korvane script it
// starts afterwards. A test first publishes hashes, then runs the installer, then reads the mark
// that the started script wrote beside itself: "vechi" from the old script, "nou" from the new
// one. The configuration file in the root names the program folder, and the binary lies in the
// update folder, since it looks for the update files beside itself.
struct Folders {
    Folders()
    {
        QDir(root.path()).mkpath(QStringLiteral("program"));
        QDir(root.path()).mkpath(QStringLiteral("UpdateKorvane"));
        writeFile(programFile(QStringLiteral("korvane")), "#!/bin/sh\necho vechi > \"$(dirname \"$0\")/pornit\"\n", true);
        writeFile(ini(), "[CALE]\nkorvane=" + program().toUtf8() + "\n");
        QFile::copy(QStringLiteral(KORVANE_UPDATE), updateFile(QStringLiteral("korvane-update")));
        writeFile(updateFile(QStringLiteral("korvane")), "#!/bin/sh\necho nou > \"$(dirname \"$0\")/pornit\"\n", true);
    }
    QString program() const { return root.filePath(QStringLiteral("program")); }
    QString ini() const { return root.filePath(QStringLiteral("korvane.ini")); }
    QString programFile(const QString& n) const { return QDir(program()).filePath(n); }
    QString updateFile(const QString& n) const { return root.filePath(QStringLiteral("UpdateKorvane/") + n); }
    // The caller gives the hash of korvane, so a test can publish a wrong one. The hash of
    // korvane-update is taken from the copy in the update folder, so that entry matches in both
    // tests.
    void publish(const QByteArray& korvaneHash)
    {
        writeFile(updateFile(QStringLiteral("LastVersion.xml")),
              "<Korvane><Versiune>843.0.1</Versiune><Fisier nume=\"korvane\" sha256=\"" + korvaneHash +
                  "\"/><Fisier nume=\"korvane-update\" sha256=\"" +
                  admin::Sha256Fisier(updateFile(QStringLiteral("korvane-update"))) + "\"/></Korvane>");
    }
    int runInstaller()
    {
        QProcess p;
        p.start(updateFile(QStringLiteral("korvane-update")), {ini(), root.path()});
        // The installer starts the program detached, so this waits for the installer alone; the
        // script may still be running afterwards.
        EXPECT_TRUE(p.waitForFinished(30000));
        return p.exitCode();
    }
    // the program is started again, updated or not; it leaves a mark
    QByteArray startedProgram()
    {
        const QString mark = programFile(QStringLiteral("pornit"));
        // The mark can appear after the installer has ended: it is looked for every 20 ms, for 10
        // seconds at most.
        for (QDeadlineTimer d(10000); !QFile::exists(mark) && !d.hasExpired();)
            QThread::msleep(20);
        return fileContent(mark).trimmed();
    }
    QTemporaryDir root;
};

} // namespace

TEST(UpdateInstaller, InstallsThePublishedFilesAndStartsTheNewProgram)
{
    Folders f;
    f.publish(admin::Sha256Fisier(f.updateFile(QStringLiteral("korvane"))));
    EXPECT_EQ(f.runInstaller(), 0);
    EXPECT_EQ(f.startedProgram(), "nou");
    EXPECT_EQ(fileContent(f.programFile(QStringLiteral("korvane-update"))), fileContent(QStringLiteral(KORVANE_UPDATE)));
    // Hidden files are listed too, so a temporary or backup file left in the program folder fails
    // the test.
    EXPECT_EQ(QDir(f.program()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("korvane"), QStringLiteral("korvane-update"), QStringLiteral("pornit")}));
}

TEST(UpdateInstaller, ATamperedFileLeavesTheOldProgramRunning)
{
    Folders f;
    // 64 characters, the length of a SHA-256 in hexadecimal, so the entry is well formed and fails
    // on its value.
    f.publish(QByteArray(64, 'a'));
    EXPECT_EQ(f.runInstaller(), 1);
    EXPECT_EQ(f.startedProgram(), "vechi");
    // The hash of korvane-update is right, yet it is not installed: one bad file stops the whole
    // update.
    EXPECT_FALSE(QFile::exists(f.programFile(QStringLiteral("korvane-update"))));
    EXPECT_TRUE(fileContent(f.updateFile(QStringLiteral("actualizare.log"))).contains("korvane"));
}
