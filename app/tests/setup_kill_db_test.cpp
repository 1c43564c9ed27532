// korvane-setup killed at named points and at random instants: after every
// kill each database file validates, nothing half-made can be chosen (a
// database under its final name is complete, a registered company has its
// month, the ini names only what exists), and the next run completes the
// installation. The demo script writes its completion marker last.

#include "admin/month_check.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/ini/ini_file.h"
#include "platform/testing/kill_driver.h"
#include "shell/core/passwords.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString kPassword = QStringLiteral("parola-demo-9");

// First field of the first row as text, or an empty string when the query returns no row. It reads
// in a transaction of its own, so it sees what other connections have committed; the database must
// be open already.
QString scalar(platform::db::Database& db, const QString& sql)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    return q.eof() ? QString() : q.field(0).asString();
}

// Names of the construction steps recorded in the database, sorted by name. SkipEmptyParts makes
// an empty table give an empty list and not a list with one empty name.
QStringList landed(platform::db::Database& db)
{
    return scalar(db, QStringLiteral("select list(PASUL, ',') from (select PASUL from KORVANE_STRUCTURA order by PASUL)"))
        .split(u',', Qt::SkipEmptyParts);
}

// The steps a complete database of this scope must have, in the order stepsOf() gives them. They
// are compared with landed() as whole lists, so that order has to match the sorting by PASUL, and
// a step name cannot contain a comma.
QStringList stepNames(const QString& scope)
{
    QStringList out;
    for (const auto& s : platform::db::stepsOf(scope))
        out << s.name;
    return out;
}

// Each scenario runs the setup program on a folder inside a temporary directory. plan() hands the
// kill driver the way to empty that folder, the command to run and the two checks:
// expectNothingHalfMade() after a kill and expectComplete() after a run that reached its end.
class SetupKillDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The password file lies beside the installation folder, not in it, so freshFolder() does
        // not remove it.
        passwordFile = dir.filePath(QStringLiteral("parola"));
        QFile f(passwordFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kPassword.toUtf8() + '\n');
    }

    // Only removes the folder; creating it again is left to the program under test.
    void freshFolder()
    {
        QDir(folder()).removeRecursively();
    }

    QString folder() const { return dir.filePath(QStringLiteral("instalare")); }
    QString users() const { return folder() + QStringLiteral("/date/useri.fdb"); }

    platform::testing::KillDriver setup() const
    {
        return platform::testing::KillDriver(QStringLiteral(SETUP_PROGRAM), {QStringLiteral("--password-file"), passwordFile, folder()});
    }

    QStringList files(const QString& pattern) const
    {
        QStringList out;
        for (QDirIterator it(folder(), {pattern}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            out << it.next();
        return out;
    }

    // Qt matches name patterns without regard to case, so "*.fdb" also finds DBServer/SERVER.FDB;
    // the templates are dropped here by folder. The users database stays in the list.
    QStringList companyFiles() const
    {
        QStringList out;
        for (const QString& f : files(QStringLiteral("*.fdb")))
            if (!f.contains(u"/DBServer/"))
                out << f;
        return out;
    }

    // What a killed run may leave; anything half-made under a final name fails.
    void expectNothingHalfMade(const std::string& where, bool validate = true)
    {
        // Validation comes before the checks below open any of the databases.
        for (const QString& f : validate ? files(QStringLiteral("*.fdb")) : QStringList())
            platform::testing::expectValid(f, where);
        for (const auto& [name, scope] : {std::pair{QStringLiteral("DBServer/SERVER.FDB"), QStringLiteral("company")},
                                          std::pair{QStringLiteral("DBServer/documente.FDB"), QStringLiteral("documents")}}) {
            const QString path = QDir(folder()).filePath(name);
            // A template may be missing after an early kill; one that is present must have all its
            // steps.
            if (!QFile::exists(path))
                continue;
            platform::db::Database t(path);
            t.open();
            EXPECT_EQ(landed(t), stepNames(scope)) << where << ": half-built " << name.toStdString();
            t.close();
        }

        const platform::ini::IniFile ini(QDir(folder()).filePath(QStringLiteral("korvane.ini")));
        const int idIni = ini.readInteger(QStringLiteral("CALE"), QStringLiteral("IdFirma"), 0);
        // Without the users database no company can be registered, so the ini must name none and
        // no company file may exist. The remaining checks read that database, hence the return.
        if (!QFile::exists(users())) {
            EXPECT_EQ(idIni, 0) << where;
            EXPECT_TRUE(companyFiles().isEmpty()) << where << ": company files without users";
            return;
        }
        platform::db::Database u(users());
        u.open();
        EXPECT_EQ(landed(u), stepNames(QStringLiteral("users"))) << where << ": half-built users database";
        // Gathers every path that something accounts for; the last loop compares the files on disk
        // with it as plain strings.
        QStringList known = {users()};
        platform::db::Transaction tr(u);
        platform::db::Query q(tr);
        // Folder and file name are stored apart and trimmed before joining. L is the current
        // month, for example "012024" from LUNACUR 01 and ANULCUR 2024, and is matched below with
        // SIMBOL || ANUL in IDLUNA.
        q.setSql(QStringLiteral("select ID, trim(CALESERVER) || trim(CODSERVER) as S, trim(CALESERVER) || trim(SERVERDOC) as D, "
                                "LUNACUR || ANULCUR as L from FIRMENEW"));
        int companies = 0;
        for (q.open(); !q.eof(); q.next(), ++companies) {
            const QString server = q.field(QStringLiteral("S")).asString(), docs = q.field(QStringLiteral("D")).asString();
            known << server << docs;
            // The ASSERT leaves this whole check, since the code after it opens the server file.
            ASSERT_TRUE(QFile::exists(server) && QFile::exists(docs)) << where << ": a registered company without its files";
            platform::db::Database c(server);
            c.open();
            const QString month = q.field(QStringLiteral("L")).asString();
            EXPECT_EQ(scalar(c, QStringLiteral("select count(*) from IDLUNA where SIMBOL || ANUL = '%1'").arg(month)), u"1")
                << where << ": a registered company without its month";
            platform::db::Transaction ct(c);
            // Each difference verificaLuna() reports becomes a failure of its own with its
            // description; an empty list passes. The last argument is true only for a month that
            // starts with "01".
            for (const auto& d : admin::verificaLuna(c, ct, month, false, month.startsWith(u"01")))
                ADD_FAILURE() << where << ": " << d.descriere.toStdString();
            ct.commit();
            c.close();
        }
        q.close();
        // A kill can fall after the files are complete but before the company is registered. Rows
        // with GATA = 'T' account for such files; a row in any other state does not excuse a file
        // under its final name.
        q.setSql(QStringLiteral("select trim(CALE) || trim(CODSERVER) as S, trim(CALE) || trim(SERVERDOC) as D "
                                "from FIRME_IN_CREARE where GATA = 'T'"));
        for (q.open(); !q.eof(); q.next())
            known << q.field(QStringLiteral("S")).asString() << q.field(QStringLiteral("D")).asString();
        q.close();
        // Zero means that the ini names no company yet, which is allowed at any point.
        if (idIni != 0)
            EXPECT_EQ(scalar(u, QStringLiteral("select count(*) from FIRMENEW where ID = %1").arg(idIni)), u"1")
                << where << ": the ini names a company that does not exist";
        tr.commit();
        u.close();
        // A file that neither a registered company nor a finished creation row names is a leftover
        // that nothing would pick up again.
        for (const QString& f : companyFiles())
            EXPECT_TRUE(known.contains(f)) << where << ": " << f.toStdString() << " belongs to nothing";
    }

    // A completed run was not killed: its files need no validation.
    void expectComplete(const std::string& where)
    {
        expectNothingHalfMade(where, false);
        EXPECT_TRUE(files(QStringLiteral("*.in_creare")).isEmpty()) << where;
        platform::db::Database u(users());
        u.open();
        // Exactly one company shows that the run after a kill finished the started installation
        // and did not add a second one.
        EXPECT_EQ(scalar(u, QStringLiteral("select count(*) from FIRMENEW")), u"1") << where;
        EXPECT_EQ(scalar(u, QStringLiteral("select count(*) from FIRME_IN_CREARE")), u"0") << where;
        const platform::ini::IniFile ini(QDir(folder()).filePath(QStringLiteral("korvane.ini")));
        EXPECT_EQ(QString::number(ini.readInteger(QStringLiteral("CALE"), QStringLiteral("IdFirma"), 0)),
                  scalar(u, QStringLiteral("select ID from FIRMENEW"))) << where;
        EXPECT_EQ(ini.readString(QStringLiteral("CALE"), QStringLiteral("useri")), users()) << where;
        // The stored PAROLA is checked through VerificaParola() and not compared as text with the
        // password.
        EXPECT_TRUE(shell::VerificaParola(kPassword, scalar(u, QStringLiteral("select PAROLA from UTILIZATORI where ID = 0"))))
            << where;
        u.close();
    }

    // The functions capture this, so the plan must be used while the fixture is alive.
    platform::testing::KillPlan plan()
    {
        return {[this] { freshFolder(); }, [this] { return setup(); },
                [this](const std::string& where) { expectNothingHalfMade(where); return true; },
                [this](const std::string& where) { expectComplete(where); }};
    }

    QTemporaryDir dir;
    QString passwordFile;
};

TEST_F(SetupKillDb, EveryNamedPointLeavesAnInstallationTheNextRunCompletes)
{
    // The points follow the work from a built database through the company's creation to the ini
    // file.
    plan().atPoints({"steps.database-built", "company.in-creation", "company.built", "company.renamed",
                     "company.visible", "setup.ini-half-written"});
}

TEST_F(SetupKillDb, RandomInstantsLeaveAnInstallationTheNextRunCompletes)
{
    plan().atRandomInstants(4);
}

// The password never reaches the command line, and the demo script keeps the
// login file to its owner and marks the installation complete only at the end.
TEST_F(SetupKillDb, DemoScriptMarksTheInstallationCompleteLast)
{
    const QString script = QStringLiteral(KORVANE_SOURCE_DIR "/scripts/demo_install.sh");
    const QString marker = QDir(folder()).filePath(QStringLiteral("instalare-completa"));
    const QString login = QDir(folder()).filePath(QStringLiteral("demo-login.txt"));
    // Runs the demo script, killed at the named point or to its end when killAt is empty. Both
    // output channels are merged, so the returned text also holds the errors; the exit code tells
    // the runs apart.
    auto runScript = [&](const QString& killAt) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!killAt.isEmpty())
            env.insert(QStringLiteral("KORVANE_KILL_AT"), killAt);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"), {script, QStringLiteral(SETUP_PROGRAM), folder()});
        p.waitForFinished(120000);
        return std::pair{p.exitCode(), QString::fromLocal8Bit(p.readAll())};
    };
    freshFolder();
    const auto killed = runScript(QStringLiteral("setup.ini-half-written"));
    EXPECT_NE(killed.first, 0);
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_FALSE(QFile::exists(login));

    // Runs over the folder the killed run left, without emptying it, so success here means the
    // script can resume.
    const auto done = runScript(QString());
    ASSERT_EQ(done.first, 0) << done.second.toStdString();
    EXPECT_TRUE(QFile::exists(marker));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(login).constData(), &st), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner and
    // nothing else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QFile f(login);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // Takes everything after the first "Parola: " and trims the line end, so the password must be
    // the last thing in the file.
    const QString password = text.section(QStringLiteral("Parola: "), 1).trimmed();
    EXPECT_TRUE(text.startsWith(u"Utilizator: admin\n"));
    platform::db::Database u(users());
    u.open();
    EXPECT_TRUE(shell::VerificaParola(password, scalar(u, QStringLiteral("select PAROLA from UTILIZATORI where ID = 0"))));
    u.close();

    // A third run finds the marker's installation complete: it succeeds, and its output begins
    // with the notice that the demo already exists.
    const auto again = runScript(QString());
    EXPECT_EQ(again.first, 0);
    EXPECT_TRUE(again.second.startsWith(u"Instalarea demo exista deja")) << again.second.toStdString();
}

// Three ways of not giving a password: as a plain argument, not at all with an empty standard
// input, and through a file that does not exist. Each must end with code 2 before the installation
// folder is created.
TEST(SetupPasswordDb, OnlyFromAFileOrStandardInput)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("x"));
    for (const QStringList& args : {QStringList{folder, QStringLiteral("parola")}, QStringList{folder},
                                    QStringList{QStringLiteral("--password-file"), dir.filePath(QStringLiteral("lipsa")), folder}}) {
        QProcess p;
        p.start(QStringLiteral(SETUP_PROGRAM), args);
        // Ends the standard input at once; a program reading the password from it would otherwise
        // wait until the timeout.
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 2) << args.join(u' ').toStdString();
        EXPECT_FALSE(QDir(folder).exists()) << args.join(u' ').toStdString();
    }
}

} // namespace
