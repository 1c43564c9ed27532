/*
 * Drives the HTTP client against local servers and checks answers, error kinds, certificate trust,
 * body encoding, downloads and the handling of timers and proxies. Each HTTP test sets up its own
 * server and routes, calls the client, then looks at the response, the raised error or the
 * requests the server kept. Two last tests cover the online state, which can be fixed by hand or
 * asked of the system.
 */
#include "platform/net/http.h"
#include "platform/net/net_error.h"
#include "platform/net/tests/net_error_kind.h"
#include "platform/net/online.h"
#include "platform/net/testing/local_http_server.h"
#include "platform/net/testing/test_files.h"
#include "platform/net/testing/test_certificate.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform::net;
using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;
using platform::net::testing::SeenRequest;
using platform::net::testing::fileContent;
using platform::net::testing::writeFile;

namespace {

Request at(const QString& url)
{
    Request r;
    r.url = url;
    return r;
}

} // namespace

TEST(Http, GetSendsHeadersAndReturnsBodyAndStatus)
{
    LocalHttpServer server;
    server.route("/api", Reply::json(R"({"EUR":"4.97"})"));
    server.route("/lipsa", Reply::text(403, "cheie refuzata"));
    Request r = at(server.url(QStringLiteral("/api?date=2024-02-29")));
    r.headers.append(qMakePair(QByteArray("x-api-key"), QByteArray("cheie-secreta")));

    const Response ok = get(r);
    EXPECT_EQ(ok.status, 200);
    EXPECT_TRUE(ok.succeeded());
    EXPECT_EQ(ok.body, R"({"EUR":"4.97"})");
    // value(0) yields an empty request if none arrived, so the checks below fail instead of
    // reading past the end of the list.
    const SeenRequest seen = server.requests().value(0);
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.query(QStringLiteral("date")), QStringLiteral("2024-02-29"));
    EXPECT_EQ(seen.header("x-api-key"), "cheie-secreta");
    EXPECT_EQ(seen.header("User-Agent"), "Korvane ERP");

    // an error status is an answer, not an exception; requireSuccess turns it into one
    const Response refused = get(at(server.url(QStringLiteral("/lipsa?pass=secret"))));
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.body, "cheie refuzata");
    try {
        requireSuccess(refused);
        // Reached only if requireSuccess did not throw.
        FAIL();
    } catch (const NetError& e) {
        EXPECT_EQ(e.kind(), NetError::Kind::Http);
        EXPECT_EQ(e.status(), 403);
    }
}

TEST(Http, FailuresRaiseErrorsWhoseTextHoldsNoAddress)
{
    // The server is destroyed at the end of the block, which leaves a well-formed address where
    // nothing listens any more. Its query carries a password, so the checks can prove that the
    // error text leaks neither that nor the host.
    QString deadUrl;
    {
        LocalHttpServer gone;
        deadUrl = gone.url(QStringLiteral("/sms?user=ion&pass=parola-secreta"));
    }
    try {
        get(at(deadUrl));
        FAIL();
    } catch (const NetError& e) {
        EXPECT_EQ(e.kind(), NetError::Kind::Connection);
        EXPECT_FALSE(e.text().contains(QStringLiteral("parola-secreta")));
        EXPECT_FALSE(e.text().contains(QStringLiteral("127.0.0.1")));
    }

    LocalHttpServer server;
    // The fifth value is hang and the sixth is drop: the first route never answers, the second
    // closes the connection without a reply.
    server.route("/lent", Reply{200, {}, {}, 0, true});
    server.route("/rupt", Reply{200, {}, {}, 0, false, true});
    server.route("/mare", Reply::text(200, QByteArray(4096, 'x')));
    Request slow = at(server.url(QStringLiteral("/lent")));
    // Keeps the wait for the silent route short.
    slow.timeoutMs = 300;
    EXPECT_EQ(kindOf([&] { get(slow); }), NetError::Kind::Timeout);
    EXPECT_EQ(kindOf([&] { get(at(server.url(QStringLiteral("/rupt")))); }), NetError::Kind::Connection);
    Request big = at(server.url(QStringLiteral("/mare")));
    // The route sends 4096 bytes, well over this limit.
    big.maxAnswerBytes = 1000;
    EXPECT_EQ(kindOf([&] { get(big); }), NetError::Kind::TooLarge);
    // A scheme other than http or https is refused, so the client cannot be made to read local
    // files.
    EXPECT_EQ(kindOf([&] { get(at(QStringLiteral("file:///etc/passwd"))); }), NetError::Kind::Other);
}

TEST(Http, TlsIsVerifiedAgainstTheTrustedCertificates)
{
    LocalHttpServer server(true);
    server.route("/v", Reply::text(200, "securizat"));
    Request r = at(server.url(QStringLiteral("/v")));
    // The certificate is self-signed, so naming it as the trusted list is enough for the
    // verification to succeed.
    r.caFile = platform::net::testing::testCertificate().caFile;
    EXPECT_EQ(get(r).body, "securizat");

    // the system's list does not know the test certificate
    EXPECT_EQ(kindOf([&] { get(at(server.url(QStringLiteral("/v")))); }), NetError::Kind::Tls);

    // plain http is refused before anything is sent when https is required
    LocalHttpServer plain;
    Request insecure = at(plain.url(QStringLiteral("/v")));
    insecure.httpsOnly = true;
    EXPECT_EQ(kindOf([&] { get(insecure); }), NetError::Kind::Insecure);
    EXPECT_TRUE(plain.requests().isEmpty());
}

TEST(Http, FormAndJsonBodies)
{
    LocalHttpServer server;
    server.route("/token", Reply::json("{}"));
    // The values hold characters with a meaning in form encoding. Sent unescaped, "a&b=c+d" would
    // be cut at the ampersand into two fields and its plus read as a space, so getting it back
    // whole proves the escaping.
    const FormFields fields = {{QStringLiteral("client_id"), QStringLiteral("id 1")},
                               {QStringLiteral("refresh_token"), QStringLiteral("a&b=c+d")}};
    postForm(at(server.url(QStringLiteral("/token"))), fields);
    postJson(at(server.url(QStringLiteral("/token"))), R"({"a":1})");
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].formField(QStringLiteral("client_id")), QStringLiteral("id 1"));
    EXPECT_EQ(seen[0].formField(QStringLiteral("refresh_token")), QStringLiteral("a&b=c+d"));
    EXPECT_EQ(seen[1].header("Content-Type"), "application/json");
    EXPECT_EQ(seen[1].body, R"({"a":1})");
}

TEST(Http, DownloadReplacesTheFileOnlyWhenTheWholeAnswerArrived)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("LastVersion.xml"));
    // The old content is the marker: as long as it can be read back, a failed download has not
    // touched the file.
    ASSERT_TRUE(writeFile(file, "vechi"));
    LocalHttpServer server;
    server.route("/f", Reply::text(200, "<Versiune>843.0.1</Versiune>"));
    server.route("/mare", Reply{200, {}, {}, 3 * 1024 * 1024});
    Reply stalled{200, {}, {}, 3 * 1024 * 1024};
    // The server announces a large body but stops after 1000 bytes, so this transfer can only end
    // by the cancel, never by completing first.
    stalled.stallAfter = 1000;
    server.route("/blocat", stalled);

    // No such route exists here, so the server answers 404. For a download that is an error, and
    // the error page must not end up in the file.
    EXPECT_EQ(kindOf([&] { download(at(server.url(QStringLiteral("/lipsa"))), file); }), NetError::Kind::Http);
    EXPECT_EQ(fileContent(file), "vechi");

    // a cancel from the progress report stops the transfer and keeps the old file
    EXPECT_EQ(kindOf([&] {
                  download(at(server.url(QStringLiteral("/blocat"))), file,
                           [&](const Progress& p) { return p.received == 0; });
              }),
              NetError::Kind::Cancelled);
    EXPECT_EQ(fileContent(file), "vechi");

    // Keeps the last report, which must show the full size of 3145728 bytes both as received and
    // as total.
    Progress last;
    download(at(server.url(QStringLiteral("/mare"))), file, [&](const Progress& p) {
        last = p;
        return true;
    });
    EXPECT_EQ(QFile(file).size(), 3 * 1024 * 1024);
    EXPECT_EQ(last.received, 3 * 1024 * 1024);
    EXPECT_EQ(last.total, 3 * 1024 * 1024);

    download(at(server.url(QStringLiteral("/f"))), file);
    EXPECT_EQ(fileContent(file), "<Versiune>843.0.1</Versiune>");
    // Nothing but the target may remain: neither the failed, the cancelled nor the completed
    // downloads leave a partial file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("LastVersion.xml")});
}

TEST(Http, TimersKeepFiringWhileARequestWaits)
{
    // the server answers only after a timer of the waiting thread has run
    QSemaphore timerRan;
    // Declared after the semaphore, so the server goes first and its handler never refers to a
    // destroyed one.
    LocalHttpServer server;
    server.route("/asteapta", [&](const SeenRequest&) {
        // Waits up to ten seconds for the timer. If get() blocked this thread without running its
        // events, the timer could not fire, the reply would be the 500 one and the body check
        // would fail.
        return timerRan.tryAcquire(1, 10000) ? Reply::text(200, "dupa timer") : Reply::text(500, "fara timer");
    });
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { timerRan.release(); });
    // A zero interval fires as soon as the event loop gets to run, which here happens only inside
    // get().
    timer.start(0);
    EXPECT_EQ(get(at(server.url(QStringLiteral("/asteapta")))).body, "dupa timer");
}

TEST(Http, ThisMachineIsReachedAroundAProxyFromTheEnvironment)
{
    LocalHttpServer server;
    server.route("/p", Reply::text(200, "direct"));
    const QByteArray saved = qgetenv("http_proxy");
    // This points away from the test server's port, so the expected body comes back only if the
    // client ignores the proxy for the local address.
    qputenv("http_proxy", "http://127.0.0.1:9");
    const Response r = get(at(server.url(QStringLiteral("/p"))));
    // A null value means the variable was not set before, so it is removed again rather than left
    // behind empty.
    saved.isNull() ? qunsetenv("http_proxy") : qputenv("http_proxy", saved);
    EXPECT_EQ(r.body, "direct");
}

TEST(Online, TestsCanFixTheState)
{
    forceOnline(false);
    EXPECT_FALSE(isOnline());
    forceOnline(true);
    EXPECT_TRUE(isOnline());
    // Lifts the fixed state; otherwise it would also answer for the next test, which asks the
    // system.
    forceOnline(std::nullopt);
}

TEST(Online, AsksTheSystemAsQtSeesTheInterfaces)
{
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    // With no interface listed at all there is nothing to judge by, and the expected answer is
    // online.
    bool expected = all.isEmpty();
    for (const QNetworkInterface& i : all) {
        const auto f = i.flags();
        // One interface is enough if it is up, running, not the loopback and has an address. A
        // cable-less card that is up but not running does not count.
        expected = expected || (f.testFlag(QNetworkInterface::IsUp) && f.testFlag(QNetworkInterface::IsRunning) &&
                                !f.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty());
    }
    EXPECT_EQ(isOnline(), expected);
}
