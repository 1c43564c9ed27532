#pragma once
// What the HTTP and SMTP routines share: one easy handle with its lists, the
// run of a transfer off the calling thread while its event loop keeps going,
// and the translation of libcurl's codes into NetError. Internal to platform/net.

#include "platform/net/curl_library.h"
#include "platform/net/http.h"
#include "platform/net/net_error.h"

#include <QString>

namespace platform::net {

class EasyHandle {
public:
    EasyHandle();
    ~EasyHandle();
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;

    CURL* get() const { return h_; }
    // The list is freed with the handle.
    curl_slist* list(const QList<QByteArray>& items);
    const char* errorBuffer() const { return error_; }

private:
    CURL* h_;
    QList<curl_slist*> lists_;
    char error_[CURL_ERROR_SIZE] = {};
};

// Options every transfer takes: time limits, TLS 1.2+ with verification, the
// trusted certificates, no proxy for this machine's own addresses.
void applyConnectionOptions(EasyHandle& easy, const QString& url, int timeoutMs, int connectTimeoutMs,
                            const QString& caFile);

// Runs the transfer to its end. With an event loop on the calling thread the
// transfer runs on a helper thread while that loop spins (user input held back
// unless allowed); `progress` is then called on the calling thread.
CURLcode performWaiting(EasyHandle& easy, bool allowUserInput, const ProgressHandler& progress);

// The error for a failed transfer; texts never hold the address.
NetError errorFor(CURLcode code);

} // namespace platform::net
