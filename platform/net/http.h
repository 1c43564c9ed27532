#pragma once
// HTTP and HTTPS requests on libcurl. A call returns when the answer is in;
// meanwhile the calling thread's event loop keeps running (timers fire,
// windows paint; clicks and keys wait unless the request lets them through).
// TLS 1.2 or later with the server's certificate verified; the proxy comes from
// the environment (http_proxy, https_proxy, no_proxy) and is never used for
// this machine's own addresses.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace platform::net {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;
using FormFields = QList<QPair<QString, QString>>;

struct Request {
    QString url;
    HeaderList headers;
    QByteArray userAgent = "Korvane ERP";
    // The whole exchange; 0 = no limit (downloads: then only a stalled transfer ends it).
    int timeoutMs = 30000;
    int connectTimeoutMs = 15000;
    // Answers kept in memory larger than this are refused.
    qint64 maxAnswerBytes = 32 * 1024 * 1024;
    // PEM certificates to trust instead of the system's (private servers, tests).
    QString caFile;
    // Refuse anything but https, also on redirects.
    bool httpsOnly = false;
    // While waiting, the caller's windows also take clicks and keys (a cancel button).
    bool allowUserInput = false;
};

struct Response {
    long status = 0;
    QByteArray body;
    bool succeeded() const { return status >= 200 && status < 300; }
};

// Each raises NetError when no answer arrives (no network, refused, timed out,
// TLS failure, answer too large); an answer with an error status is returned.
Response get(const Request& request);
Response postForm(const Request& request, const FormFields& fields);
Response postJson(const Request& request, const QByteArray& json);
// Any other body (SOAP envelopes): sent with that Content-Type.
Response post(const Request& request, const QByteArray& contentType, const QByteArray& body);

// NetError(Kind::Http) for a status outside 200..299.
void requireSuccess(const Response& response);

// "a=1&b=x%20y": each name and value percent-encoded as a URL query value.
QByteArray formEncoded(const FormFields& fields);

struct Progress {
    qint64 received = 0;
    qint64 total = 0;   // 0 while the server has not told the size
    double elapsedSeconds = 0;
    double bytesPerSecond = 0;
};
// Called on the calling thread as blocks arrive; false stops the transfer.
using ProgressHandler = std::function<bool(const Progress&)>;

// Downloads into `file`: the answer goes to a temporary file beside it that
// replaces `file` only when the whole answer has arrived with a success status;
// on any failure (NetError, including an error status and a cancel) `file` is
// left as it was.
void download(const Request& request, const QString& file, const ProgressHandler& progress = {});

} // namespace platform::net
