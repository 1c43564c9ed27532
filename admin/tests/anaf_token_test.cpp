/*
 * Checks how ANAF sign-in answers and token lifetimes are interpreted, and how the token window
 * stores what it receives. The first two tests call plain functions; the others drive a TForm1046
 * by calling its click handlers, with a local HTTP server as the token endpoint and a shell script
 * as the sign-in helper. Both routes end in the ANAFCONST table, which the tests read back with
 * SQL. Signing in takes two clicks, one to start the helper and one to collect its answer file, so
 * a test has to wait for that file in between.
 */
#include "admin/anaf_token.h"
#include "admin/tests/network_fixture.h"
#include "admin/ui/anaf_token_window.h"

#include "platform/net/testing/local_http_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;
using Fel = admin::RaspunsAutentificare::Fel;

TEST(AnafToken, DaysOfATokenRoundHalvesToEven)
{
    // Halves go to the even neighbour: 0.5 and 2.5 days give 0 and 2, while 1.5 and 3.5 give 2 and
    // 4. Ordinary half-up rounding would fail on the first pair. One hour is about 0.04 days and
    // gives 0.
    const std::pair<double, int> cases[] = {
        {90 * 86400.0, 90}, {3600, 0}, {1.5 * 86400, 2}, {2.5 * 86400, 2}, {0.5 * 86400, 0}, {3.5 * 86400, 4}};
    for (const auto& [seconds, days] : cases)
        EXPECT_EQ(admin::ZileValabilitate(seconds), days) << seconds;
    EXPECT_EQ(admin::TextDataExpirare(QDate(2026, 3, 5)), QStringLiteral("05.03.2026"));
}

TEST(AnafToken, TheHelpersAnswer)
{
    // Colon and semicolon both separate, single or doubled, and trailing blanks and line ends are
    // dropped from the tokens. An "ok" without both tokens is Incomplet, and even the token that
    // did arrive is not handed back. The match is case-sensitive, so "OK" counts as an error, as
    // does an empty answer.
    const struct {
        const char* text;
        Fel fel;
        const char* token;
        const char* refresh;
        const char* first;
    } cases[] = {
        {"ok:AT1;RT1 \r\n", Fel::Ok, "AT1", "RT1", "ok"},
        {"ok;;AT1::RT1\n", Fel::Ok, "AT1", "RT1", "ok"},
        {"ok:AT1", Fel::Incomplet, "", "", "ok"},
        {"ok", Fel::Incomplet, "", "", "ok"},
        {"access_denied\n", Fel::Eroare, "", "", "access_denied\n"},
        {"OK:AT1;RT1", Fel::Eroare, "", "", "OK"},
        {"", Fel::Eroare, "", "", ""},
    };
    for (const auto& c : cases) {
        const auto r = admin::CitesteRaspunsAutentificare(QString::fromLatin1(c.text));
        EXPECT_EQ(r.fel, c.fel) << c.text;
        EXPECT_EQ(r.token, QString::fromLatin1(c.token)) << c.text;
        EXPECT_EQ(r.refresh, QString::fromLatin1(c.refresh)) << c.text;
        // The first word matters for errors, where the window puts it in its message;
        // "access_denied" keeps its line break there.
        if (c.fel == Fel::Eroare)
            EXPECT_EQ(r.primulCuvant, QString::fromLatin1(c.first)) << c.text;
    }
}

namespace {

class AnafTokenUi : public network_test::CompanyLinks {
protected:
    // Stores a client, its secret and the refresh token RT0, but no access token, so TokenANAF
    // reads as empty until a test obtains one.
    AnafTokenUi()
    {
        exec(QStringLiteral("insert into ANAFCONST (NUME, VALOARE) values ('ClientIDTokenAnaf', 'client-1')"));
        exec(QStringLiteral("insert into ANAFCONST (NUME, VALOARE) values ('SecretClientTokenAnaf', 'secret-1')"));
        exec(QStringLiteral("insert into ANAFCONST (NUME, VALOARE) values ('RefreshTokenANAF', 'RT0')"));
        retea.anafToken = server.url(QStringLiteral("/anaf-oauth2/v1/token"));
        retea.anafRedirect = QStringLiteral("http://127.0.0.1:8765/v1/callback");
        // The handler reads the reply member at each request, so a test can change the answer
        // between two clicks without registering the route again.
        server.route("/anaf-oauth2/v1/token", [this](const platform::net::testing::SeenRequest&) { return reply; });
    }
    // A stand-in for the sign-in helper: it records its arguments and its
    // standard input, then leaves `answer` in the answer file.
    void helperAnswering(const QByteArray& answer)
    {
        helper = dir.filePath(QStringLiteral("korvane-oauth"));
        QFile f(helper);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script takes one line of standard input as the secret, saves its arguments, then
        // shifts until --answer is first, which makes $2 the answer file. The answer is used as
        // the printf format, so callers write \\n in C++ and the shell turns it into a real line
        // break.
        f.write("#!/bin/sh\nread secret\nprintf '%s' \"$*\" > '" + dir.filePath(QStringLiteral("args")).toUtf8() +
                "'\nprintf '%s' \"$secret\" > '" + dir.filePath(QStringLiteral("stdin")).toUtf8() +
                "'\nwhile [ \"$1\" != \"--answer\" ]; do shift; done\nprintf '" + answer + "' > \"$2\"\n");
        f.close();
        // The window starts the script as a program, which needs the execute bit.
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    // Copies the current helper path into the window. A test that calls helperAnswering afterwards
    // must assign programAutentificare again.
    void open(admin::TForm1046& w)
    {
        w.programAutentificare = helper;
        w.fisierRaspuns = dir.filePath(QStringLiteral("anaf/raspuns.txt"));
        w.show();
    }
    void waitForAnswer(const admin::TForm1046& w)
    {
        // Gives up silently after ten seconds; a helper that never answered shows up in the
        // caller's checks on the stored tokens.
        for (QDeadlineTimer d(10000); !QFile::exists(w.fisierRaspuns) && !d.hasExpired();)
            QThread::msleep(10);
    }
    QString anaf(const char* name)
    {
        return scalar(QStringLiteral("select VALOARE from ANAFCONST where NUME='%1'").arg(QLatin1String(name)));
    }
    QString expiry() { return scalar(QStringLiteral("select VALOARE from CONSTANTE where DENUMIRE='Expira Token Anaf'")); }

    LocalHttpServer server;
    Reply reply;
    // Points to a missing program by default, so a window opened before helperAnswering reports
    // that the helper is missing.
    QString helper = QStringLiteral("/nu/exista/korvane-oauth");
};

} // namespace

TEST_F(AnafTokenUi, TheFirstTokenComesFromTheSignInHelper)
{
    admin::TForm1046 w(services);
    open(w);
    EXPECT_EQ(w.dxEdit1->text(), QStringLiteral("client-1"));
    EXPECT_TRUE(w.dxEdit1->isReadOnly());
    EXPECT_EQ(w.dxEdit2->echoMode(), QLineEdit::Password);
    w.cxButton1Click();
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Lipseste fisierul pentru autentificarea la ANAF !!!"));

    helperAnswering("ok:AT1;RT1 \\r\\n");
    w.programAutentificare = helper;
    // Collecting before any sign-in has started finds no answer file and only reports it.
    w.cxButton2Click();
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Ceva nu functioneaza , nu pot primi fisierul cu token !!!"));
    w.cxButton1Click();
    EXPECT_FALSE(w.cxButton1->isEnabled());
    EXPECT_TRUE(w.cxButton2->isEnabled());
    waitForAnswer(w);
    w.cxButton2Click();
    EXPECT_EQ(anaf("TokenANAF"), QStringLiteral("AT1"));
    EXPECT_EQ(anaf("RefreshTokenANAF"), QStringLiteral("RT1"));
    // The file held the tokens in plain text, so it must be gone once they are in the database.
    EXPECT_FALSE(QFile::exists(w.fisierRaspuns));
    EXPECT_FALSE(w.cxButton3->isEnabled());
    EXPECT_FALSE(w.cxButton35->isEnabled());
    EXPECT_TRUE(w.cxLabel1->text().startsWith(QStringLiteral("Token obtinut cu succes !!!")));
    // the secret went on standard input, the addresses as arguments
    QFile args(dir.filePath(QStringLiteral("args"))), input(dir.filePath(QStringLiteral("stdin")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly) && input.open(QIODevice::ReadOnly));
    const QByteArray a = args.readAll();
    EXPECT_FALSE(a.contains("secret-1"));
    EXPECT_TRUE(a.contains("--client-id client-1 --redirect http://127.0.0.1:8765/v1/callback"));
    EXPECT_EQ(input.readAll(), "secret-1");
}

TEST_F(AnafTokenUi, AnErrorOrAnIncompleteAnswerStoresNothing)
{
    // "ok:AT9" carries an access token but no refresh token; storing it alone would leave a
    // half-updated pair.
    for (const QByteArray& answer : {QByteArray("access_denied\\n"), QByteArray("ok:AT9")}) {
        helperAnswering(answer);
        admin::TForm1046 w(services);
        open(w);
        w.cxButton1Click();
        waitForAnswer(w);
        w.cxButton2Click();
        EXPECT_TRUE(anaf("TokenANAF").isEmpty());
    }
    ASSERT_GE(mesaje.log.size(), 2u);
    EXPECT_EQ(mesaje.log[0].text, QStringLiteral("Nu am obtinut token-ul !!! Mesajul este urmatorul access_denied\n"));
    EXPECT_TRUE(mesaje.log[1].text.startsWith(QStringLiteral("Raspunsul autentificarii nu contine")));
}

TEST_F(AnafTokenUi, ARefreshStoresTheTokensAndTheExpiryAsDayMonthYear)
{
    // 7776000 seconds divided by 86400 is 90 days, the offset used for the expected date below.
    reply = Reply::json(R"({"access_token":"AT2","refresh_token":"RT2","expires_in":7776000,"token_type":"Bearer"})");
    admin::TForm1046 w(services);
    open(w);
    w.cxButton35Click();
    const QString expected = QDate::currentDate().addDays(90).toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(anaf("TokenANAF"), QStringLiteral("AT2"));
    EXPECT_EQ(anaf("RefreshTokenANAF"), QStringLiteral("RT2"));
    EXPECT_EQ(expiry(), expected);
    EXPECT_EQ(w.cxLabel1->text(), QStringLiteral("Token-ul expira la data : ") + expected);
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Token-ul  a fost actualizat si va expira in ") + expected);
    const auto seen = server.requests().value(0);
    // RT0 is the seeded refresh token, so the request is built from the stored values.
    EXPECT_EQ(seen.body, "client_id=client-1&client_secret=secret-1&refresh_token=RT0&grant_type=refresh_token");
    EXPECT_EQ(seen.header("Accept"), "*/*");

    // a refusal leaves the tokens and the expiry as they were
    reply = Reply::json(R"({"error":"invalid_grant","error_description":"Refresh token expirat"})", 400);
    w.cxButton35Click();
    // The message shows error_description, not the short error code.
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Sa primit urmatorul mesaje de eroare Refresh token expirat"));
    EXPECT_EQ(anaf("TokenANAF"), QStringLiteral("AT2"));
    EXPECT_EQ(expiry(), expected);
}

TEST_F(AnafTokenUi, PastedTokensAreSavedTrimmedAndAMissingClientCanBeEntered)
{
    // Without stored constants the client field opens for typing, where the seeded client made it
    // read-only.
    exec(QStringLiteral("delete from ANAFCONST"));
    admin::TForm1046 w(services);
    open(w);
    EXPECT_FALSE(w.dxEdit1->isReadOnly());
    w.dxEdit1->setText(QStringLiteral(" client-2 "));
    w.dxEdit2->setText(QStringLiteral("secret-2"));
    // Spaces and a tab surround the pasted values to show that saving trims them: "  AT3 " is
    // stored as "AT3".
    w.cxTextEdit1->setText(QStringLiteral("  AT3 "));
    w.cxTextEdit2->setText(QStringLiteral("RT3\t"));
    w.cxButton3Click();
    EXPECT_EQ(anaf("TokenANAF"), QStringLiteral("AT3"));
    EXPECT_EQ(anaf("RefreshTokenANAF"), QStringLiteral("RT3"));
    EXPECT_EQ(anaf("ClientIDTokenAnaf"), QStringLiteral("client-2"));
    EXPECT_EQ(w.cxLabel1->text(), QStringLiteral("Token  a fost salvat cu succes !!! "));
}
