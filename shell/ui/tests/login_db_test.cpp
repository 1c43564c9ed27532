/*
 * Checks the path from configuration to login against real test databases and ini files: finding
 * the ini, testing the users database, checking a login, recording it, and the window that joins
 * these steps. UsersFixture supplies one prepared users database, an ini that points to it and a
 * context. A login goes through VerificaUtilizator, which fills a DateUtilizator, and then
 * InregistreazaAutentificarea, which writes it to the context and the ini. The window tests
 * replace the surroundings with hooks and scripted messages, so a result shows as a flag, a
 * recorded text or a call count.
 */
#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "platform/testing/damaged_databases.h"
#include "platform/testing/test_databases.h"
#include "shell/core/configuration.h"
#include "shell/core/data_module.h"
#include "shell/core/error_texts.h"
#include "shell/core/installation.h"
#include "shell/core/login.h"
#include "shell/core/passwords.h"
#include "shell/testing/scripted_messages.h"
#include "shell/ui/login_window.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

using namespace shell;

namespace {

// A users database with three users beside admin: active, inactive, and one
// that must change the password.
struct UsersFixture {
    // The rows have to be committed before the constructor ends: VerificaUtilizator gets only the
    // path of the database, and a different transaction would not see uncommitted rows.
    UsersFixture() : t(QStringLiteral("users"))
    {
        // The two leading blanks belong to the password. The tests use them to show that a
        // password is compared untrimmed while a login name is not.
        add(5, QStringLiteral("ion"), QStringLiteral("  parola ion"), 1, false);
        add(6, QStringLiteral("vasile"), QStringLiteral("p6"), 0, false);
        add(7, QStringLiteral("maria"), QStringLiteral("p7"), 1, true);
        t.tr.commit();
        ini = t.dir.filePath(QStringLiteral("korvane.ini"));
        // AcceptedLoginFillsContextAndIni reads this key back at its end to show that recording a
        // login leaves it in place.
        platform::ini::IniFile(ini).writeString(QStringLiteral("CALE"), QStringLiteral("useri"), t.path);
        ctx.CaleIni = ini;
        ctx.CaleBazaUseri = t.path;
    }
    // Stores the full name and the e-mail with blanks around them, so that a test can tell trimmed
    // values from raw ones: login "ion" is stored with the name " Nume ion " and must come back as
    // "Nume ion".
    void add(int id, const QString& login, const QString& parola, int activ, bool schimba)
    {
        platform::db::Query q(t.tr);
        q.setSql(QStringLiteral("insert into UTILIZATORI (ID, NUMEPREN, USERNAME, PAROLA, ACTIV, EMAIL, IDSALARIAT, "
                                "SALARIAT, CHANGEPASWD) values (:id, :n, :u, :p, :a, :e, 3, ' Sal ', :c)"));
        q.set("id", id).set("n", QStringLiteral(" Nume %1 ").arg(login)).set("u", login);
        // The column gets the hash, not the text. The hash is salted, so two users with the same
        // password would still have different values here.
        q.set("p", HashParola(parola)).set("a", activ).set("e", QStringLiteral(" %1@firma.ro ").arg(login));
        // For the other users :c is never set; the login test for "ion" expects such a row to give
        // schimbaParola false.
        if (schimba)
            q.set("c", "T");
        q.execute();
    }
    // Declared first because the constructor body takes both the ini's folder and the database
    // path from it.
    platform::testing::TestDb t;
    QString ini;
    WorkingContext ctx;
};

} // namespace

// Every refusal gives the same Respins, whether the login is unknown, the user is inactive or the
// password is wrong. Only a database that can't be opened gives a different result.
TEST(LoginDb, ChecksLoginPasswordAndActivity)
{
    UsersFixture f;
    struct Case {
        QString login, parola;
        RezultatVerificare r;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("  ion "), QStringLiteral("  parola ion"), RezultatVerificare::Acceptat},   // blanks around the login are ignored
        {QStringLiteral("ion"), QStringLiteral("parola ion"), RezultatVerificare::Respins},         // blanks in the password count
        {QStringLiteral("ION"), QStringLiteral("  parola ion"), RezultatVerificare::Respins},       // letter case counts
        {QStringLiteral("vasile"), QStringLiteral("p6"), RezultatVerificare::Respins},              // inactive
        {QStringLiteral("admin"), QString(), RezultatVerificare::Respins},                          // no password set
        {QStringLiteral("nimeni"), QStringLiteral("x"), RezultatVerificare::Respins},
    };
    for (const auto& c : cases) {
        // A fresh object for each case, so nothing filled in by an accepted login can reach the
        // next one.
        DateUtilizator u;
        EXPECT_EQ(VerificaUtilizator(f.t.path, {}, c.login, c.parola, u), c.r) << c.login.toStdString();
    }
    DateUtilizator u;
    // No file of this name is created in the fixture's folder. The password is wrong for "ion" as
    // well, so the result also shows that a failed connection is not reported as a refusal.
    EXPECT_EQ(VerificaUtilizator(f.t.dir.filePath(QStringLiteral("lipsa.fdb")), {}, QStringLiteral("ion"),
                                 QStringLiteral("x"), u),
              RezultatVerificare::FaraConexiune);
}

// The check and the recording are separate steps: the first only fills u, and the second needs
// that filled u to set the context and the ini.
TEST(LoginDb, AcceptedLoginFillsContextAndIni)
{
    UsersFixture f;
    DateUtilizator u;
    // Stops the test on failure, because everything below depends on the data this call puts in u.
    ASSERT_EQ(VerificaUtilizator(f.t.path, {}, QStringLiteral("ion"), QStringLiteral("  parola ion"), u),
              RezultatVerificare::Acceptat);
    EXPECT_FALSE(u.schimbaParola);
    // The folder and the number passed here come back below as the ini keys "korvane" and
    // "Versiune", the number as the text "3".
    InregistreazaAutentificarea(f.ctx, u, QStringLiteral("/opt/korvane"), 3);
    EXPECT_TRUE(f.ctx.Autentificat);
    EXPECT_EQ(f.ctx.IdUtilizator, 5);
    EXPECT_EQ(f.ctx.NumeUtilizator, QStringLiteral("ion"));
    // Stored as " Nume ion ", so the blanks are removed on the way to the context; the e-mail is
    // treated the same way, but the SALARIAT text is not.
    EXPECT_EQ(f.ctx.NumePrenumeUtilizator, QStringLiteral("Nume ion"));
    EXPECT_EQ(f.ctx.EmailUtilizator, QStringLiteral("ion@firma.ro"));
    EXPECT_EQ(f.ctx.SalariatUtilizator, QStringLiteral(" Sal "));   // as stored
    EXPECT_EQ(f.ctx.IdSalariatUtilizator, 3);
    // Opened only after the login was recorded, so it reads what is in the file at that point.
    const platform::ini::IniFile ini(f.ini);
    EXPECT_EQ(ini.readString("CALE", "user"), QStringLiteral("ion"));
    EXPECT_EQ(ini.readString("CALE", "korvane"), QStringLiteral("/opt/korvane"));
    EXPECT_EQ(ini.readString("CALE", "Versiune"), QStringLiteral("3"));
    EXPECT_EQ(ini.readString("CALE", "VerificaUpdate"), QStringLiteral("1"));
    EXPECT_EQ(ini.readString("CALE", "UpdateKorvane"), QStringLiteral("1"));
    EXPECT_EQ(ini.readString("CALE", "useri"), f.t.path);
}

// Uses one window for both tries, since a refused login must leave it usable for another.
TEST(LoginWindowUi, WrongPasswordKeepsWindowOpenAndRightOneCloses)
{
    UsersFixture f;
    Tg tg;
    ScriptedMessages m;
    int alegeri = 0;
    // The last member is called with the company and the user once a login succeeds. It counts
    // through a reference to alegeri, which therefore has to be declared before the window.
    TForm32::Legaturi l{f.ctx, tg, m, {}, QStringLiteral("/opt"), 1, {}, [&](int idFirma, int idUser) {
                            ++alegeri;
                            EXPECT_EQ(idFirma, -1);   // no company in the ini
                            EXPECT_EQ(idUser, 5);
                        }};
    TForm32 w(l);
    w.show();
    w.cxTextEdit1->setText(QStringLiteral("ion"));
    w.cxMaskEdit1->setText(QStringLiteral("gresit"));
    w.cxButton1->click();
    EXPECT_TRUE(w.isVisible());
    // Exactly one message per refused try; it is asserted because last() below needs an entry to
    // read.
    ASSERT_EQ(m.log.size(), 1u);
    EXPECT_EQ(m.last().titlu, QStringLiteral("Korvane"));
    EXPECT_EQ(m.lastText(), kMesajLoginGresit);
    EXPECT_FALSE(f.ctx.Autentificat);

    // Only the password is typed again, so the login from the first try must still be in its
    // field.
    w.cxMaskEdit1->setText(QStringLiteral("  parola ion"));
    w.cxButton1->click();
    EXPECT_FALSE(w.isVisible());
    // A hidden window alone would not tell an accepted login from a cancelled one, hence the check
    // of the result code.
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(f.ctx.Autentificat);
    // The total covers both tries, so it also shows that the wrong password did not start the
    // company choice.
    EXPECT_EQ(alegeri, 1);
    EXPECT_TRUE(tg.useri.isOpen());
}

// Covers three outcomes for a user who must change the password: without a hook the login is
// refused and the window stays; with a hook the window closes either way, but only a saved change
// counts as a login.
TEST(LoginWindowUi, ForcedPasswordChangeUsesTheHookOrRefuses)
{
    UsersFixture f;
    Tg tg;
    ScriptedMessages m;
    {
        // The seventh member, the password change hook, is left empty here; the loop below fills
        // it.
        TForm32 w({f.ctx, tg, m, {}, {}, 1, {}, {}});
        w.show();
        w.cxTextEdit1->setText(QStringLiteral("maria"));
        w.cxMaskEdit1->setText(QStringLiteral("p7"));
        w.cxButton1->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(m.lastText(), kMesajSchimbareParolaIndisponibila);
        EXPECT_FALSE(f.ctx.Autentificat);
    }
    // The order false, true matters: both rounds share f.ctx, and nothing in this test resets
    // Autentificat after a round has set it.
    for (bool salvat : {false, true}) {
        int cereri = 0;
        TForm32 w({f.ctx, tg, m, {}, {}, 1, [&](const DateUtilizator& u) {
                       ++cereri;
                       EXPECT_EQ(u.username, QStringLiteral("maria"));
                       // This return value alone decides whether the login counts, since name and
                       // password are right in both rounds.
                       return salvat;
                   }, {}});
        w.show();
        w.cxTextEdit1->setText(QStringLiteral("maria"));
        w.cxMaskEdit1->setText(QStringLiteral("p7"));
        w.cxButton1->click();
        EXPECT_EQ(cereri, 1);
        EXPECT_EQ(f.ctx.Autentificat, salvat);
        EXPECT_FALSE(w.isVisible());   // the program ends when the change was not saved
    }
}

// The check of the users database can be triggered in two ways, by the first paint or by an
// earlier login attempt. Both have to stop at a negative answer.
TEST(LoginWindowUi, AFailedUsersDatabaseCheckClosesTheWindowAfterItsFirstPaint)
{
    UsersFixture f;
    Tg tg;
    ScriptedMessages m;
    int verificari = 0;
    TForm32::Legaturi l{f.ctx, tg, m, {}, {}, 1, {}, {}};
    l.bazaUtilizatorilorVerificata = [&] {
        ++verificari;
        return false;
    };
    {
        TForm32 w(l);
        w.show();
        QTest::qWait(50);   // the first paint and its zero timer
        // At least one call is required; the exact number is left open.
        EXPECT_GE(verificari, 1);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    // a click that comes first never reaches the users database
    TForm32 w(l);
    // This window is never shown, so no paint can have run the check before the call. Name and
    // password are right, which leaves the failed check as the only reason for the refusal.
    w.cxTextEdit1->setText(QStringLiteral("ion"));
    w.cxMaskEdit1->setText(QStringLiteral("  parola ion"));
    w.VerificaUserPassword();
    EXPECT_FALSE(f.ctx.Autentificat);
    EXPECT_FALSE(tg.useri.isOpen());
    // The log is shared by both windows, so neither of them may show a message of its own about
    // the failed check.
    EXPECT_TRUE(m.log.empty());
}

TEST(ConfigurationDb, FindsTheIniAndPreparesTheFolders)
{
    UsersFixture f;
    QTemporaryDir prog, docs;
    ScriptedMessages m;
    // The third member stands in for the file dialog; an empty result means that no file was
    // chosen.
    OptiuniConfigurare opt{prog.path(), docs.path(), [] { return QString(); }};

    // only in the documents folder: copied beside the program and used
    QFile::copy(f.ini, QDir(docs.path()).filePath(QStringLiteral("korvane.ini")));
    // A new context instead of f.ctx, whose CaleIni is already filled and would hide whether the
    // ini was really found.
    WorkingContext ctx;
    ASSERT_TRUE(PregatesteConfigurarea(ctx, opt, m));
    EXPECT_TRUE(m.empty());
    EXPECT_TRUE(QFile::exists(QDir(prog.path()).filePath(QStringLiteral("korvane.ini"))));
    // The ini was found in the documents folder, but the folder kept in the context is the
    // program's, where the copy lies.
    EXPECT_EQ(ctx.FolderIni, QDir(prog.path()).absolutePath());
    EXPECT_EQ(ctx.CaleSaveConfig, QDir(prog.path()).filePath(QStringLiteral("PathSaveConfig")));
    for (const QString* p : {&ctx.CaleJsonXMLFile, &ctx.CaleDBServer, &ctx.CaleUpdateKorvane, &ctx.CaleDocumente,
                             &ctx.CaleDocEmag, &ctx.CaleEmagURL, &ctx.CaleSaveConfig})
        EXPECT_TRUE(QDir(*p).exists()) << p->toStdString();

    // keys: exact, case-sensitive values and defaults
    platform::ini::IniFile ini(ctx.CaleIni);
    // "True" is chosen to fail: AccesWeb stays false below, because the value has to match in
    // letter case too.
    ini.writeString("CALE", "web", "True");
    ini.writeString("CALE", "MailClient", "Outlook");
    ini.writeString("CALE", "IdFirma", "12");
    // Reads the ini named by ctx.CaleIni again and updates the same context, so the keys have to
    // be written before this call.
    CitesteConfigurarea(ctx);
    EXPECT_FALSE(ctx.AccesWeb);
    EXPECT_TRUE(ctx.MailOutlook);
    EXPECT_EQ(ctx.IdFirma, 12);
    // This test never writes the key, so the value seen is the default.
    EXPECT_EQ(ctx.PathMsPaint, QStringLiteral("C:\\Windows\\System32"));
    EXPECT_FALSE(ctx.VerificaUpdateActiv);
}

// Each state of the ini leads to two messages with one file dialog between them: the first ends
// with the request to choose a file, and the second follows when nothing was chosen.
TEST(ConfigurationDb, AnIniThatGivesNoDatabaseIsCalledMissingOnlyWhenItIs)
{
    // In order: no file, a file of zero bytes, a file whose "useri" key has an empty value, and a
    // folder that bears the ini's name.
    enum class Ini { Lipsa, Goala, FaraCheie, Folder };
    const QString selectati = QStringLiteral("Selectati fisierul de configurare a aplicatiei Korvane !!! ");
    const struct {
        Ini ini;
        QString primul, alDoilea;   // %1: the ini's path
    } cases[] = {
        {Ini::Lipsa, QStringLiteral("Lipseste fisierul  \"korvane.ini\" . ") + selectati,
         QStringLiteral("Lipseste fisierul  \"korvane.ini\" . Fisierul trebuie sa existe in folderul aplicatiei sau in "
                        "folderul \"My Documents\" !!! ")},
        {Ini::Goala,
         QStringLiteral("Fisierul de configurare \"%1\" nu contine calea bazei de date a utilizatorilor (cheia "
                        "\"useri\" din sectiunea [CALE]) !!! ") + selectati,
         QStringLiteral("Fisierul de configurare \"%1\" nu contine calea bazei de date a utilizatorilor (cheia "
                        "\"useri\" din sectiunea [CALE]) !!! ")},
        {Ini::FaraCheie,
         QStringLiteral("Fisierul de configurare \"%1\" nu contine calea bazei de date a utilizatorilor (cheia "
                        "\"useri\" din sectiunea [CALE]) !!! ") + selectati,
         QStringLiteral("Fisierul de configurare \"%1\" nu contine calea bazei de date a utilizatorilor (cheia "
                        "\"useri\" din sectiunea [CALE]) !!! ")},
        {Ini::Folder, QStringLiteral("Nu pot citi fisierul de configurare \"%1\" !!! ") + selectati,
         QStringLiteral("Nu pot citi fisierul de configurare \"%1\" !!! ")},
    };
    for (const auto& c : cases) {
        QTemporaryDir prog, docs;
        const QString ini = QDir(prog.path()).filePath(QStringLiteral("korvane.ini"));
        // Opening for writing is enough to create the empty file, and the temporary QFile closes
        // it at the end of the statement. Lipsa has no branch because the new folder already lacks
        // the file.
        if (c.ini == Ini::Goala)
            QFile(ini).open(QIODevice::WriteOnly);
        else if (c.ini == Ini::FaraCheie)
            platform::ini::IniFile(ini).writeString("CALE", "useri", QString());
        else if (c.ini == Ini::Folder)
            QDir().mkpath(ini);
        ScriptedMessages m;
        int intrebari = 0;
        OptiuniConfigurare opt{prog.path(), docs.path(), [&] {
                                   ++intrebari;
                                   return QString();
                               }};
        WorkingContext ctx;
        EXPECT_FALSE(PregatesteConfigurarea(ctx, opt, m));
        EXPECT_EQ(intrebari, 1);   // the file dialog is offered in every case
        ASSERT_EQ(m.log.size(), 2u);
        // The Lipsa texts hold no %1; QString::arg then returns them unchanged and merely prints a
        // warning.
        EXPECT_EQ(m.log[0].text, c.primul.arg(ini));
        EXPECT_EQ(m.log[1].text, c.alDoilea.arg(ini));
    }
}

// Here the ini is good and the database is not, so one message must name the exact problem.
TEST(ConfigurationDb, AnUnusableUsersDatabaseSaysWhatIsWrong)
{
    const QString negasita = QStringLiteral(
        " Nu gasesc baza de date !!! Este posibil ca, calea catre baza de date sa fie necorespunzatoare sau firewall-ul "
        "sistemului de operare sa blocheze accesarea bazei de date !!!  ");
    const struct {
        std::optional<platform::testing::Damage> stricare;   // none: a landed structure step that no longer matches
        QString mesaj;                        // %1: the database's path
    } cases[] = {
        {platform::testing::Damage::Missing, negasita},
        {platform::testing::Damage::Directory, QStringLiteral("Calea \"%1\" este un folder, nu o baza de date !!! ")},
        {platform::testing::Damage::NotADatabase, QStringLiteral("Fisierul \"%1\" nu este o baza de date !!! ")},
        {platform::testing::Damage::Empty, QStringLiteral("Fisierul \"%1\" nu este o baza de date !!! ")},
        {platform::testing::Damage::Truncated, QStringLiteral("Baza de date \"%1\" este deteriorata: fisierul este incomplet !!! "
                                               "Restaurati baza de date dintr-o copie de siguranta. ")},
        {std::nullopt, QStringLiteral("Nu pot aduce baza de date \"%1\" la structura acestei versiuni a programului "
                                      "!!! \rPasul de structura 0010_shell_users.sql a fost modificat dupa ce a fost "
                                      "aplicat.")},
    };
    for (const auto& c : cases) {
        QTemporaryDir prog, docs;
        const QString useri = platform::testing::copyDatabase(QStringLiteral("users"), prog);
        // Without a damage value the database stays readable, and only its record of an applied
        // structure step is altered.
        if (c.stricare) {
            platform::testing::damageDatabase(useri, *c.stricare);
        } else {
            // The change has to be committed, and the inner block ends before the configuration
            // runs, so this connection is closed by then. Query, transaction and database are
            // destroyed in that order, the reverse of their declaration.
            platform::db::Database db(useri);
            db.open();
            platform::db::Transaction tr(db);
            platform::db::Query q(tr);
            q.setSql(QStringLiteral("update KORVANE_STRUCTURA set SUMA_CONTROL = 'alta' where PASUL = "
                                    "'0010_shell_users.sql'"));
            q.execute();
            tr.commit();
        }
        platform::ini::IniFile(QDir(prog.path()).filePath(QStringLiteral("korvane.ini"))).writeString("CALE", "useri", useri);
        ScriptedMessages m;
        OptiuniConfigurare opt{prog.path(), docs.path(), [] { return QString(); }};
        WorkingContext ctx;
        EXPECT_FALSE(PregatesteConfigurarea(ctx, opt, m));
        // A single message sets this apart from an ini problem, which gives two with a file dialog
        // between them.
        ASSERT_EQ(m.log.size(), 1u) << c.mesaj.toStdString();
        EXPECT_EQ(m.last().titlu, QStringLiteral("Korvane"));
        EXPECT_EQ(m.lastText(), c.mesaj.arg(useri));
    }
}

TEST(ConfigurationDb, SetupFailuresNameTheFileInRomanian)
{
    // what korvane-setup prints: the server's English message names the file
    QTemporaryDir dir;
    const struct {
        // Under /proc no ordinary folder can be created, so the first case fails while making the
        // files. In the second the folder is writable, but the database's own name is taken.
        QString folder;
        QString inceput;   // %1: the installation's folder
    } cases[] = {
        {QStringLiteral("/proc/korvane-nu-se-poate"), QStringLiteral("Nu pot crea baza de date \"%1/date/")},
        {dir.filePath(QStringLiteral("folder")), QStringLiteral("Calea \"%1/date/useri.fdb\" este un folder, nu o baza de "
                                                                "date !!! ")},
    };
    // Makes a folder exactly where the database file should go; it must exist before the loop
    // reaches the second case.
    QDir().mkpath(dir.filePath(QStringLiteral("folder/date/useri.fdb")));
    for (const auto& c : cases) {
        try {
            // Has to throw; the next line is reached only if it did not, and reports that as a
            // failure.
            CreeazaInstalare(c.folder, QStringLiteral("parola"));
            ADD_FAILURE() << c.folder.toStdString();
        } catch (const std::exception& e) {
            // Only the beginning is compared. In the first case it stops after "/date/", which
            // leaves open which database was tried first.
            EXPECT_TRUE(MesajProblemaBD(e).startsWith(c.inceput.arg(c.folder))) << MesajProblemaBD(e).toStdString();
        }
    }
}

TEST(PasswordHash, SaltedAndVerified)
{
    const QString a = HashParola(QStringLiteral("țară 1"));
    const QString b = HashParola(QStringLiteral("țară 1"));
    // Two hashes of one password differ, so comparing hashes can't verify a password;
    // VerificaParola has to be given the stored one.
    EXPECT_NE(a, b);
    EXPECT_TRUE(VerificaParola(QStringLiteral("țară 1"), a));
    // Letters with and without diacritics are different characters to the check.
    EXPECT_FALSE(VerificaParola(QStringLiteral("tara 1"), a));
    EXPECT_FALSE(VerificaParola(QString(), QString()));
    // A stored text that is not a hash is refused even when it equals the typed password.
    EXPECT_FALSE(VerificaParola(QStringLiteral("x"), QStringLiteral("x")));
    EXPECT_FALSE(a.contains(QStringLiteral("țară")));
}
