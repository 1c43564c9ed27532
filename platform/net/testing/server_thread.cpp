/*
 * Runs a TCP listener on a thread of its own, reached through an anchor object that lives there
 * and carries the calls creating and deleting the listener. Each connection becomes a socket owned
 * by the listener and is passed to the callback.
 */
#include "platform/net/testing/server_thread.h"
#include "platform/net/testing/test_certificate.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <stdexcept>

namespace platform::net::testing {

namespace {

class Listener : public QTcpServer {
public:
    Listener(bool tls, std::function<void(QSslSocket*)> accept) : tls_(tls), accept_(std::move(accept)) {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* s = new QSslSocket(this);
        s->setSocketDescriptor(descriptor);
        const TestCertificate& c = testCertificate();
        s->setLocalCertificate(QSslCertificate(c.certificatePem));
        s->setPrivateKey(QSslKey(c.keyPem, QSsl::Ec));
        QObject::connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
        if (tls_)
            s->startServerEncryption();
        accept_(s);
    }

private:
    bool tls_;
    std::function<void(QSslSocket*)> accept_;
};

} // namespace

ServerThread::ServerThread(bool tls, std::function<void(QSslSocket*)> accept) : anchor_(new QObject)
{
    testCertificate();   // made before the server thread needs it
    anchor_->moveToThread(&thread_);
    thread_.start();
    bool ok = false;
    // The blocking call keeps the captured locals alive and has port_ set before the constructor
    // returns, so port() needs no lock.
    QMetaObject::invokeMethod(
        anchor_,
        [&] {
            auto* l = new Listener(tls, std::move(accept));
            ok = l->listen(QHostAddress::LocalHost, 0);
            port_ = l->serverPort();
            server_ = l;
        },
        Qt::BlockingQueuedConnection);
    if (!ok)
        throw std::runtime_error("the test server cannot listen on 127.0.0.1");
}

ServerThread::~ServerThread()
{
    // The listener and its child sockets must die on their own thread while its event loop still
    // runs; after quit() this blocking call would wait forever. The anchor goes last, once no
    // thread uses it.
    QMetaObject::invokeMethod(
        anchor_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete anchor_;
}

} // namespace platform::net::testing
