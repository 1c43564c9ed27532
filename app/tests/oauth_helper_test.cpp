// korvane-oauth as the token window starts it: the secret on standard input,
// the redirect received on 127.0.0.1 and checked against the state, the code
// exchanged at the token endpoint, the answer file readable by its owner only.

#include "platform/net/testing/test_files.h"
#include "platform/net/http.h"
#include "platform/net/testing/local_http_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>
#include <gtest/gtest.h>

using platform::net::testing::fileContent;

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;

namespace {

// Asking for port 0 lets the system pick an unused one. The socket is destroyed on return, which
// frees the port for the helper to listen on. The number is needed before the helper starts,
// because the redirect address is one of its arguments.
quint16 freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

class Helper {
public:
    // The address is the helper's first line of output, printed since --no-browser is given. The
    // constructor waits up to 10 seconds for it and takes the state from its query, so a test can
    // send back the value this run expects.
    Helper(const QString& tokenUrl, const QString& answer)
        : redirect(QStringLiteral("http://127.0.0.1:%1/v1/callback").arg(freePort()))
    {
        p.start(QStringLiteral(KORVANE_OAUTH),
                {QStringLiteral("--client-id"), QStringLiteral("client-1"), QStringLiteral("--redirect"), redirect,
                 QStringLiteral("--authorize"), QStringLiteral("https://logincert.example/anaf-oauth2/v1/authorize"),
                 QStringLiteral("--token"), tokenUrl, QStringLiteral("--answer"), answer,
                 QStringLiteral("--no-browser")});
        p.write("secret-client\n");
        // Closing the channel gives the helper the end of its input once the secret has been
        // written.
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForReadyRead(10000));
        authorization = QUrl(QString::fromUtf8(p.readLine().trimmed()));
        state = QUrlQuery(authorization).queryItemValue(QStringLiteral("state"));
    }
    // A failed ASSERT can leave a test while the helper still waits for its redirect, so a running
    // process is killed and waited for here.
    ~Helper()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
    }
    // Plays the browser coming back from the login page. The query is appended as written, so a
    // caller passes it already encoded.
    platform::net::Response redirectWith(const QString& query)
    {
        platform::net::Request r;
        r.url = redirect + QLatin1Char('?') + query;
        return platform::net::get(r);
    }
    // waitForFinished() says false for a process that has already ended
    bool finished() { return p.state() == QProcess::NotRunning || p.waitForFinished(10000); }

    QString redirect;
    QProcess p;
    QUrl authorization;
    QString state;
};

} // namespace

TEST(OAuthHelper, TheCodeOfOurOwnRedirectIsExchangedForTheTokens)
{
    LocalHttpServer token;
    token.route("/anaf-oauth2/v1/token",
                Reply::json(R"({"access_token":"AT.x-1","refresh_token":"RT.y-2","expires_in":7776000})"));
    QTemporaryDir dir;
    const QString answer = dir.filePath(QStringLiteral("raspuns.txt"));
    Helper h(token.url(QStringLiteral("/anaf-oauth2/v1/token")), answer);
    EXPECT_EQ(QUrlQuery(h.authorization).queryItemValue(QStringLiteral("client_id")), QStringLiteral("client-1"));
    // The address is percent-encoded inside the query, so it is decoded before the comparison.
    EXPECT_EQ(QUrlQuery(h.authorization).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded), h.redirect);
    EXPECT_GE(h.state.size(), 40);
    EXPECT_FALSE(h.p.arguments().join(' ').contains(QStringLiteral("secret-client")));

    // a redirect with another state is refused and the helper goes on waiting
    EXPECT_EQ(h.redirectWith(QStringLiteral("code=furat&state=altul")).status, 400);
    EXPECT_FALSE(QFile::exists(answer));
    // No request at the token endpoint means the code "furat" was dropped before any exchange.
    EXPECT_TRUE(token.requests().isEmpty());

    EXPECT_EQ(h.redirectWith(QStringLiteral("code=cod-1&state=") + h.state).status, 200);
    // The answer file is read only after the helper has ended, when its content is final.
    EXPECT_TRUE(h.finished());
    EXPECT_EQ(fileContent(answer), "ok;AT.x-1;RT.y-2\n");
    const auto perms = QFile::permissions(answer);
    EXPECT_TRUE(perms.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    // The mask fails the test if even one group or other bit is set.
    EXPECT_FALSE(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    const auto seen = token.requests();
    // Two redirects came in but only one exchange went out, the one carrying "cod-1".
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].formField(QStringLiteral("grant_type")), QStringLiteral("authorization_code"));
    EXPECT_EQ(seen[0].formField(QStringLiteral("code")), QStringLiteral("cod-1"));
    EXPECT_EQ(seen[0].formField(QStringLiteral("client_secret")), QStringLiteral("secret-client"));
    // OAuth requires the exchange to repeat the redirect address of the authorization request.
    EXPECT_EQ(seen[0].formField(QStringLiteral("redirect_uri")), h.redirect);
}

// Covers both places a refusal can come from: the redirect itself, then the token endpoint. Both
// runs use the same answer file, so the exact comparison in the second also shows that
// "access_denied" was replaced and not added to.
TEST(OAuthHelper, ARefusalLeavesItsErrorWord)
{
    LocalHttpServer token;
    token.route("/token", Reply::json(R"({"error":"invalid_grant"})", 400));
    QTemporaryDir dir;
    const QString answer = dir.filePath(QStringLiteral("raspuns.txt"));
    {
        Helper h(token.url(QStringLiteral("/token")), answer);
        EXPECT_EQ(h.redirectWith(QStringLiteral("error=access_denied&state=") + h.state).status, 400);
        EXPECT_TRUE(h.finished());
        EXPECT_EQ(fileContent(answer), "access_denied\n");
    }
    {
        Helper h(token.url(QStringLiteral("/token")), answer);
        h.redirectWith(QStringLiteral("code=c&state=") + h.state);
        EXPECT_TRUE(h.finished());
        EXPECT_EQ(fileContent(answer), "invalid_grant\n");
    }
}
