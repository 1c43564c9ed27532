#pragma once
// A small SMTP server on 127.0.0.1 that keeps the messages it receives:
// EHLO, STARTTLS (with the test certificate), AUTH PLAIN and LOGIN, MAIL,
// RCPT, DATA, RSET, NOOP, QUIT.

#include "platform/net/testing/server_thread.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform::net::testing {

struct ReceivedMail {
    QString from;
    QStringList to;
    QByteArray data;        // the message as sent, dot-stuffing removed
    QString user;           // who logged in; empty without a login
    bool encrypted = false;
};

struct SmtpSinkOptions {
    bool implicitTls = false;   // TLS from the first byte
    bool offerStartTls = true;
    QString user = QStringLiteral("expeditor@firma.ro");
    QString password = QStringLiteral("parola-smtp");
    QStringList refusedRecipients;
};

class SmtpSink {
public:
    explicit SmtpSink(SmtpSinkOptions options = {});
    ~SmtpSink();

    quint16 port() const { return thread_->port(); }
    QList<ReceivedMail> messages() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    std::unique_ptr<ServerThread> thread_;
};

} // namespace platform::net::testing
