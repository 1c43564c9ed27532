#pragma once
// A listening socket on 127.0.0.1 with its own thread and event loop, so that
// a client under test may block the test's thread. Every connection is a
// QSslSocket: encrypted at once for a TLS server, or later on request
// (STARTTLS) with the test certificate.

#include <QThread>
#include <functional>

class QSslSocket;
class QObject;

namespace platform::net::testing {

class ServerThread {
public:
    // `accept` runs on the server's thread for each new connection; objects it
    // makes should be children of the socket.
    ServerThread(bool tls, std::function<void(QSslSocket*)> accept);
    ~ServerThread();
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    quint16 port() const { return port_; }

private:
    QThread thread_;
    QObject* anchor_;
    QObject* server_ = nullptr;
    quint16 port_ = 0;
};

} // namespace platform::net::testing
