#include "platform/net/testing/local_http_server.h"

#include <QHash>
#include <QSslSocket>
#include <QUrlQuery>

namespace platform::net::testing {

namespace {

QString decoded(const QByteArray& encoded, const QString& name)
{
    // Plus signs become spaces before percent-decoding, so that an encoded plus survives: in
    // a=1+2&b=%2B, a is "1 2" and b is "+". The first pair with the name wins.
    QByteArray plus = encoded;
    plus.replace('+', ' ');
    for (const QByteArray& pair : plus.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        if (QString::fromUtf8(QByteArray::fromPercentEncoding(key)) == name)
            return QString::fromUtf8(QByteArray::fromPercentEncoding(eq < 0 ? QByteArray() : pair.mid(eq + 1)));
    }
    return {};
}

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

QString SeenRequest::query(const QString& name) const
{
    const qsizetype q = target.indexOf('?');
    return q < 0 ? QString() : decoded(target.mid(q + 1), name);
}

QString SeenRequest::formField(const QString& name) const
{
    return decoded(body, name);
}

QByteArray SeenRequest::header(const QByteArray& name) const
{
    // The first match wins. A missing header gives an empty value, which onRead() turns into a
    // body length of 0.
    for (const auto& [n, v] : headers)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

struct LocalHttpServer::State {
    mutable QMutex mutex;
    QHash<QByteArray, Handler> routes;
    QList<SeenRequest> seen;
};

namespace {

// One connection: reads one request, answers it, closes.
class Connection : public QObject {
public:
    // The socket is also the parent, so the connection is deleted along with it.
    Connection(QSslSocket* s, std::shared_ptr<LocalHttpServer::State> state) : QObject(s), s_(s), state_(std::move(state))
    {
        connect(s_, &QIODevice::readyRead, this, [this] { onRead(); });
        connect(s_, &QIODevice::bytesWritten, this, [this] { feed(); });
        // Under TLS written data moves on to a second, encrypted buffer, so either signal can mean
        // that there is room again.
        connect(s_, &QSslSocket::encryptedBytesWritten, this, [this] { feed(); });
    }

private:
    void onRead()
    {
        buffer_ += s_->readAll();
        if (answered_)
            return;
        // Below 0 until the header block is complete. Data may arrive in pieces of any size, so
        // each call goes on with what the buffer holds or returns to wait for more.
        if (bodyLength_ < 0) {
            const qsizetype end = buffer_.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = buffer_.left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request_.method = first.value(0);
            request_.target = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request_.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
            }
            buffer_.remove(0, end + 4);
            bodyLength_ = request_.header("Content-Length").toLongLong();
            // A client that sends this header holds its body back for a while unless it hears 100,
            // which would slow the request down.
            if (request_.header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0)
                s_->write("HTTP/1.1 100 Continue\r\n\r\n");
        }
        if (buffer_.size() < bodyLength_)
            return;
        request_.body = buffer_.left(bodyLength_);
        answer();
    }

    void answer()
    {
        // Set first, so that data arriving later cannot bring a second answer.
        answered_ = true;
        LocalHttpServer::Handler handler;
        {
            QMutexLocker lock(&state_->mutex);
            state_->seen.append(request_);
            // Copied under the lock but run after its release, so a handler may itself call
            // route() or requests() without a deadlock.
            handler = state_->routes.value(request_.path());
        }
        const Reply r = handler ? handler(request_) : Reply::text(404, "not found");
        // Nothing is written and the socket stays open, so the client waits until its own time
        // limit.
        if (r.hang)
            return;
        if (r.drop) {
            s_->abort();
            return;
        }
        toSend_ = r.generatedBytes > 0 ? r.generatedBytes : r.body.size();
        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) + "\r\n";
        head += "Content-Length: " + QByteArray::number(toSend_) + "\r\nConnection: close\r\n";
        for (const auto& [n, v] : r.headers)
            head += n + ": " + v + "\r\n";
        s_->write(head + "\r\n");
        if (r.generatedBytes > 0) {
            chunk_ = QByteArray(256 * 1024, 'k');
            if (r.stallAfter >= 0) {
                s_->write(QByteArray(r.stallAfter, 'k'));
                return;
            }
            feed();
        } else {
            s_->write(r.body);
            // Leaves nothing for feed(); disconnectFromHost() still sends what is buffered before
            // it closes.
            toSend_ = 0;
            s_->disconnectFromHost();
        }
    }

    // Big bodies go out in pieces as the socket drains.
    void feed()
    {
        const auto pending = [this] { return s_->bytesToWrite() + s_->encryptedBytesToWrite(); };
        if (toSend_ <= 0 || chunk_.isEmpty())
            return;
        // The limit is tested before each block, so about 1.25 MiB can be waiting at most. A body
        // of 600 KiB goes out as 256, 256 and 88 KiB.
        while (toSend_ > 0 && pending() <= 1024 * 1024) {
            const qint64 n = qMin<qint64>(toSend_, chunk_.size());
            s_->write(chunk_.constData(), n);
            toSend_ -= n;
        }
        if (toSend_ == 0)
            s_->disconnectFromHost();
    }

    QSslSocket* s_;
    std::shared_ptr<LocalHttpServer::State> state_;
    QByteArray buffer_;
    SeenRequest request_;
    qint64 bodyLength_ = -1;
    bool answered_ = false;
    qint64 toSend_ = 0;
    QByteArray chunk_;
};

} // namespace

LocalHttpServer::LocalHttpServer(bool tls) : state_(std::make_shared<State>()), tls_(tls)
{
    // The callback holds the state itself and not the server object, so a connection keeps the
    // state alive for as long as it needs it.
    thread_ = std::make_unique<ServerThread>(tls, [state = state_](QSslSocket* s) { new Connection(s, state); });
}

LocalHttpServer::~LocalHttpServer() = default;

void LocalHttpServer::route(const QByteArray& path, Handler handler)
{
    QMutexLocker lock(&state_->mutex);
    // A second handler for the same path replaces the first.
    state_->routes.insert(path, std::move(handler));
}

QString LocalHttpServer::url(const QString& pathAndQuery) const
{
    // The path goes in last, so that a later arg() cannot take a %20 in it for a place marker.
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(thread_->port())
        .arg(pathAndQuery);
}

QList<SeenRequest> LocalHttpServer::requests() const
{
    // The list is copied under the lock, so requests that come in later do not change the caller's
    // copy.
    QMutexLocker lock(&state_->mutex);
    return state_->seen;
}

} // namespace platform::net::testing
