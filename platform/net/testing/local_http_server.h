#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the tests of web-service clients:
// routes by path answer with canned or computed replies; every request is kept
// for the test to inspect. With TLS it presents the test certificate.

#include "platform/net/testing/server_thread.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

namespace platform::net::testing {

struct SeenRequest {
    QByteArray method;
    QByteArray target;   // path and query, as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
    // The query's value of `name`, percent-decoded; empty when missing.
    QString query(const QString& name) const;
    // A form body's value of `name`, percent-decoded.
    QString formField(const QString& name) const;
    // First header of that name (case-insensitive), empty when missing.
    QByteArray header(const QByteArray& name) const;
};

struct Reply {
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    qint64 generatedBytes = 0;   // > 0: a body of that many bytes made on the fly
    bool hang = false;           // never answer (time-out tests)
    bool drop = false;           // close the connection without answering
    qint64 stallAfter = -1;      // >= 0: of a made body only so many bytes go out, then nothing

    static Reply text(int status, QByteArray body) { return {status, std::move(body), {}}; }
    static Reply json(QByteArray body, int status = 200)
    {
        return {status, std::move(body), {{"Content-Type", "application/json"}}};
    }
};

class LocalHttpServer {
public:
    using Handler = std::function<Reply(const SeenRequest&)>;

    explicit LocalHttpServer(bool tls = false);
    ~LocalHttpServer();

    // Requests for `path` (the query left aside) go to the handler; other paths get 404.
    void route(const QByteArray& path, Handler handler);
    void route(const QByteArray& path, const Reply& reply)
    {
        route(path, [reply](const SeenRequest&) { return reply; });
    }

    // "http://127.0.0.1:<port>" (or https) followed by `pathAndQuery`.
    QString url(const QString& pathAndQuery = {}) const;
    QList<SeenRequest> requests() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    bool tls_;
    std::unique_ptr<ServerThread> thread_;
};

} // namespace platform::net::testing
