#pragma once
// Sending one e-mail through an SMTP server: plain text and/or HTML in UTF-8,
// attachments, TLS 1.2 or later with the server's certificate verified.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform::net {

enum class SmtpSecurity {
    Automatic,   // STARTTLS when the server offers it; required when logging in
    StartTls,    // the connection is switched to TLS after connecting; required
    Implicit,    // TLS from the first byte
    None,
};

struct SmtpAccount {
    QString server;
    int port = 587;
    QString user;
    QString password;
    bool authenticate = true;
    SmtpSecurity security = SmtpSecurity::Automatic;
    QString heloName = QStringLiteral("localhost");   // the name announced to the server
    QString caFile;                                   // PEM certificates to trust instead of the system's
    int timeoutMs = 120000;
    int connectTimeoutMs = 15000;
};

struct MailAttachment {
    QString path;
    QString name;          // empty: the file's own name
    QByteArray mimeType;   // empty: application/octet-stream
};

struct MailMessage {
    QString from;          // "adresa@firma.ro" or "Nume <adresa@firma.ro>"
    QStringList to, cc, bcc;
    QString subject;
    QString text;
    QString html;          // empty: a plain-text message
    QList<MailAttachment> attachments;
    bool highPriority = false;
    QDateTime date;        // invalid: now
};

// Raises NetError: Kind::Mail when the server refuses the login, a recipient
// or the message; the other kinds as for HTTP.
void sendMail(const SmtpAccount& account, const MailMessage& message, bool allowUserInput = false);

// The address part of a recipient: "Pop, Ion" <ion@x.ro> gives ion@x.ro.
QString mailAddress(const QString& recipient);

} // namespace platform::net
