// The ways out of the program, tried on a child process over copies of the
// test databases: SIGTERM, SIGINT and closing the main window end the session
// cleanly; an exception from an event handler is shown and the program goes on.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/testing/test_databases.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

class Probe {
public:
    Probe(const QString& mode, const QString& users, const QString& company, const QString& documents = {},
          const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        p.setProcessEnvironment(env);
        p.setProgram(QStringLiteral(KORVANE_SESSION_PROBE));
        p.setArguments({mode, users, company, documents});
        p.start();
    }
    ~Probe()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
    }
    // Reads the output until `line` appears (or the child ends).
    bool waitFor(const QString& line)
    {
        while (!out.split(QLatin1Char('\n')).contains(line)) {
            if (!p.waitForReadyRead(10000))
                return false;
            out += QString::fromUtf8(p.readAllStandardOutput());
        }
        return true;
    }
    bool finish()
    {
        const bool done = p.waitForFinished(10000);
        out += QString::fromUtf8(p.readAllStandardOutput());
        err += QString::fromUtf8(p.readAllStandardError());
        return done && p.exitStatus() == QProcess::NormalExit;
    }
    QStringList lines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    QProcess p;
    QString out, err;
};

class SessionQuitDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        users = platform::testing::copyDatabase(QStringLiteral("users"), dir, QStringLiteral("useri.fdb"));
        company = platform::testing::copyDatabase(QStringLiteral("company"), dir, QStringLiteral("firma.fdb"));
        documents = platform::testing::copyDatabase(QStringLiteral("documents"), dir, QStringLiteral("doc.fdb"));
    }

    int logRows(const QString& tipLog)
    {
        platform::db::Database db(company);
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select count(*) from LOGURIUSERI where NUME = 'Ion Pop' and TIPLOG = :TIPLOG"));
        q.set(QStringLiteral("TIPLOG"), tipLog);
        q.open();
        return q.field(0).asInt();
    }

    // The session ended cleanly: its edit rolled back, one "Iesire" row, the file sound.
    void expectCleanEnd()
    {
        EXPECT_EQ(logRows(QStringLiteral("Nesalvat")), 0);
        EXPECT_EQ(logRows(QStringLiteral("Iesire")), 1);
        QProcess gfix;
        gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), company});
        ASSERT_TRUE(gfix.waitForFinished(30000));
        EXPECT_EQ(gfix.exitCode(), 0);
        EXPECT_EQ(gfix.readAllStandardOutput() + gfix.readAllStandardError(), QByteArray());
    }

    QTemporaryDir dir;
    QString users, company, documents;
};

class SignalQuitDb : public SessionQuitDb, public ::testing::WithParamInterface<int> {};

TEST_P(SignalQuitDb, EndsTheSessionWhileADialogWaits)
{
    // with the documents database attached too: a signal that reached an engine
    // thread used to leave its detach spinning until the quit's watchdog
    Probe probe(QStringLiteral("signal"), users, company, documents);
    ASSERT_TRUE(probe.waitFor(QStringLiteral("ready"))) << qPrintable(probe.out);
    ::kill(static_cast<pid_t>(probe.p.processId()), GetParam());
    ASSERT_TRUE(probe.finish()) << "still running after the signal";
    EXPECT_EQ(probe.p.exitCode(), 0);
    EXPECT_FALSE(probe.err.contains(QStringLiteral("did not finish"))) << qPrintable(probe.err);
    EXPECT_FALSE(probe.lines().contains(QStringLiteral("answered")));
    expectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, SignalQuitDb, ::testing::Values(SIGTERM, SIGINT));

TEST_F(SessionQuitDb, ClosingTheMainWindowEndsTheSessionTheSameWay)
{
    Probe probe(QStringLiteral("close"), users, company);
    ASSERT_TRUE(probe.finish()) << qPrintable(probe.out);
    EXPECT_EQ(probe.p.exitCode(), 0);
    expectCleanEnd();
}

TEST_F(SessionQuitDb, ExceptionsFromEventHandlersAreShownAndTheProgramGoesOn)
{
    const QString missing = dir.filePath(QStringLiteral("lipsa.fdb"));
    Probe probe(QStringLiteral("guard"), missing, company);
    ASSERT_TRUE(probe.finish()) << qPrintable(probe.out);
    EXPECT_EQ(probe.p.exitCode(), 0);
    const QStringList lines = probe.lines();
    ASSERT_EQ(lines.size(), 3) << qPrintable(probe.out);
    // the quick search on the unreachable users database
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("eroare|Korvane|")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("lipsa.fdb"))) << qPrintable(lines[0]);
    EXPECT_EQ(lines[1], QStringLiteral("eroare|Korvane|proba din slot"));
    EXPECT_EQ(lines[2], QStringLiteral("going on"));
}

TEST_F(SessionQuitDb, AnExceptionFromTheStartUpIsShownAndEndsWithOne)
{
    Probe probe(QStringLiteral("startup"), users, company);
    ASSERT_TRUE(probe.finish()) << qPrintable(probe.out);
    EXPECT_EQ(probe.p.exitCode(), 1);
    EXPECT_EQ(probe.lines(), QStringList{QStringLiteral("eroare|Korvane|pornire esuata")});
}

TEST_F(SessionQuitDb, AClientLibraryThatCannotBeLoadedIsNamedByTheUsersDatabaseCheck)
{
    // a broken copy found first: the program still starts, its first database call says why it cannot go on
    QFile broken(dir.filePath(QStringLiteral(FBCLIENT_SONAME)));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();
    QProcessEnvironment brokenEnv = QProcessEnvironment::systemEnvironment();
    brokenEnv.insert(QStringLiteral("LD_LIBRARY_PATH"), dir.path());
    const QString missing = QStringLiteral("proba|Biblioteca " FBCLIENT_SONAME ", necesara pentru bazele de date "
                                           "(clientul Firebird), nu poate fi incarcata: ");
    const struct {
        QString users;
        QProcessEnvironment env;
        QString expected;
    } cases[] = {
        {users, brokenEnv, missing},
        {QStringLiteral("localhost:") + users, brokenEnv, missing},   // not hidden behind "Nu gasesc baza de date"
        {users, QProcessEnvironment::systemEnvironment(), QStringLiteral("proba|")},
    };
    for (const auto& c : cases) {
        Probe probe(QStringLiteral("proof"), c.users, company, {}, c.env);
        ASSERT_TRUE(probe.finish()) << qPrintable(probe.out);
        EXPECT_EQ(probe.p.exitCode(), 0);
        ASSERT_EQ(probe.lines().size(), 1) << qPrintable(probe.out);
        EXPECT_TRUE(probe.lines()[0].startsWith(c.expected)) << qPrintable(probe.out);
    }
}

} // namespace
