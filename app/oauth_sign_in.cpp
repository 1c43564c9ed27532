/*
 * Runs one sign-in by the OAuth authorisation code flow. start() must find the redirect address
 * servable before it prints or opens the authorisation address; onConnection() then gathers a
 * request's header and passes its target to handle(). The state_ made in the constructor ties the
 * two ends together: it goes out in the address and has to come back in the redirect. The first
 * matching redirect sets finished_, leads to at most one exchange(), and ends with the answer file
 * written and done() emitted. When start() returns false, done() is not emitted.
 */
#include "app/oauth_sign_in.h"

#include "platform/net/http.h"
#include "platform/net/net_error.h"
#include "shell/text/json_parser.h"
#include "shell/text/json_scalar.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <cstdio>

namespace {

// An error word of the answer: letters, digits and "_.-" only, so that it can
// never be read as a token.
QString word(const QString& s)
{
    QString w;
    for (QChar c : s)
        if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.') || c == QLatin1Char('-'))
            w += c;
    // The separator ";" is dropped, so "invalid;grant" becomes "invalidgrant", and a word with
    // nothing left becomes "eroare".
    return w.isEmpty() ? QStringLiteral("eroare") : w.left(100);
}

// The text is escaped because it can carry a word sent by the other side. Content-Length counts
// the UTF-8 bytes of the finished body, not its characters.
QByteArray page(int status, const QString& text)
{
    const QByteArray body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Korvane</title></head><body><p>" +
                            text.toHtmlEscaped().toUtf8() + "</p></body></html>";
    return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Bad Request") +
           "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

SignIn::SignIn(SignInOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)), server_(new QTcpServer(this))
{
    QByteArray random(32, Qt::Uninitialized);
    // fillRange counts in 32-bit words, so the 32 bytes are 8 of them. The size must stay a
    // multiple of 4, or the last bytes would remain uninitialised.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    // The URL alphabet without padding has no "+", "/" or "=", so the value needs no escaping in a
    // query; 32 bytes give 43 characters.
    state_ = QString::fromLatin1(random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    connect(server_, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* s = server_->nextPendingConnection())
            onConnection(s);
    });
}

QUrl SignIn::authorizationUrl() const
{
    QUrl u = options_.authorize;
    // Starting from the address's own query keeps parameters already configured there.
    QUrlQuery q(u);
    q.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    q.addQueryItem(QStringLiteral("client_id"), options_.clientId);
    q.addQueryItem(QStringLiteral("redirect_uri"), options_.redirect.toString());
    q.addQueryItem(QStringLiteral("state"), state_);
    u.setQuery(q);
    return u;
}

bool SignIn::start()
{
    const QString host = options_.redirect.host();
    // The server speaks plain HTTP, so https is refused; port() is -1 when the address names no
    // port.
    if (options_.redirect.scheme() != QLatin1String("http") ||
        (host != QLatin1String("127.0.0.1") && host != QLatin1String("localhost")) || options_.redirect.port() <= 0) {
        writeAnswer(QStringLiteral("adresa_redirectionare_invalida"));
        return false;
    }
    // Listening comes before the address is shown, so a quick redirect finds the port open.
    if (!server_->listen(QHostAddress::LocalHost, quint16(options_.redirect.port()))) {
        writeAnswer(QStringLiteral("port_ocupat"));
        return false;
    }
    const QUrl url = authorizationUrl();
    std::printf("%s\n", url.toString(QUrl::FullyEncoded).toUtf8().constData());
    // Standard output into a pipe is buffered, and a reader would otherwise not get the address
    // while the program waits.
    std::fflush(stdout);
    if (options_.openBrowser)
        QDesktopServices::openUrl(url);
    return true;
}

void SignIn::onConnection(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The buffer collects a request that arrives in pieces. It lives as long as the socket, whose
    // destroyed signal frees it; deleteLater puts that off until the running handler has returned.
    auto* buffer = new QByteArray;
    connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        // A request of more than 64 KiB is dropped, which bounds the memory one connection can
        // take.
        if (buffer->size() > 64 * 1024) {
            socket->abort();
            return;
        }
        if (buffer->indexOf("\r\n\r\n") < 0)
            return;
        // "GET /cb?code=1 HTTP/1.1" splits into three parts, and part 1 is the target. Another
        // method gives an empty target, which has no state and is refused by handle(); value()
        // also copes with a line that has too few parts.
        const QList<QByteArray> first = buffer->left(buffer->indexOf("\r\n")).split(' ');
        handle(socket, first.value(0) == "GET" ? first.value(1) : QByteArray());
    });
}

void SignIn::handle(QTcpSocket* socket, const QByteArray& target)
{
    // The target is just a path and query, so a host is put before it to make it parse as a full
    // address.
    const QUrl url(QString::fromLatin1("http://127.0.0.1") + QString::fromLatin1(target));
    const QUrlQuery query(url);
    // anything but our own redirect with our state is somebody else's request
    if (finished_ || url.path() != options_.redirect.path() ||
        query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != state_) {
        // A refusal leaves finished_ as it was, so a stray request, such as one for an icon, does
        // not use up the sign-in.
        socket->write(page(400, QStringLiteral("Cerere respinsa.")));
        socket->disconnectFromHost();
        return;
    }
    // Set before the exchange, so that a reloaded page cannot send the code a second time.
    finished_ = true;
    const QString error = query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
    const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    // An error takes precedence over a code, and the token endpoint is called only with a code
    // that is not empty.
    const QString answer = !error.isEmpty() ? word(error)
                           : code.isEmpty() ? QStringLiteral("cod_lipsa")
                                            : exchange(code);
    writeAnswer(answer);
    // word() removes ";", so no error word can pass for a success. The answer is shown only on
    // failure, which keeps the tokens out of the page.
    const bool ok = answer.startsWith(QLatin1String("ok;"));
    socket->write(page(ok ? 200 : 400, ok ? QStringLiteral("Autentificarea la ANAF a reusit. Puteti inchide aceasta "
                                                          "fereastra si reveni in Korvane.")
                                          : QStringLiteral("Autentificarea la ANAF nu a reusit: ") + answer));
    socket->disconnectFromHost();
    // Waits up to two seconds for the page to leave before done() tells the owner that the sign-in
    // is over.
    if (socket->state() != QAbstractSocket::UnconnectedState)
        socket->waitForDisconnected(2000);
    emit done();
}

QString SignIn::exchange(const QString& code)
{
    platform::net::Request r;
    r.url = options_.tokenUrl;
    r.caFile = options_.caFile;
    try {
        const platform::net::Response answer =
            platform::net::postForm(r, {{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                                        {QStringLiteral("code"), code},
                                        {QStringLiteral("redirect_uri"), options_.redirect.toString()},
                                        {QStringLiteral("client_id"), options_.clientId},
                                        {QStringLiteral("client_secret"), options_.clientSecret}});
        shell::TJsonPtr tree;
        try {
            // Parsing comes before the status check, so a body the parser throws on gives
            // "raspuns_invalid" whatever the status.
            tree = shell::TJsonParser().ParseUtf8(answer.body);
        } catch (const std::exception&) {
            return QStringLiteral("raspuns_invalid");
        }
        if (answer.status != 200) {
            const QString e = shell::MembruJson(tree.get(), QStringLiteral("error"));
            // A 400 with the error "invalid_grant" gives that word; with an empty error it gives
            // "http_400".
            return e.isEmpty() ? QStringLiteral("http_%1").arg(answer.status) : word(e);
        }
        const QString token = shell::MembruJson(tree.get(), QStringLiteral("access_token"));
        const QString refresh = shell::MembruJson(tree.get(), QStringLiteral("refresh_token"));
        if (token.isEmpty() || refresh.isEmpty())
            return QStringLiteral("raspuns_fara_token");
        return QStringLiteral("ok;") + token + QLatin1Char(';') + refresh;
    } catch (const platform::net::NetError&) {
        return QStringLiteral("fara_conexiune");
    }
}

void SignIn::writeAnswer(const QString& text)
{
    // readable by its owner only: it holds the tokens; replaced whole, never half-written
    const QString temp = options_.answerFile + QStringLiteral(".tmp");
    // The permissions given to open() apply to a newly created file, so a leftover one would keep
    // its old ones.
    QFile::remove(temp);
    QFile f(temp);
    if (!f.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return;
    const QByteArray bytes = text.toUtf8() + '\n';
    // On a short write or failed flush the former answer file stays untouched.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        f.remove();
        return;
    }
    f.close();
    // QFile::rename does not overwrite an existing file, so the former answer has to go first.
    QFile::remove(options_.answerFile);
    QFile::rename(temp, options_.answerFile);
}
