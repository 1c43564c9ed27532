/*
 * Turns an account and a message into one SMTP transfer through libcurl. sendMail() first rejects
 * a message without recipients or with unreadable attachments, then sets the TLS rules, the
 * envelope, the header lines and the MIME body, and waits in performWaiting(). The envelope takes
 * bare addresses from mailAddress(), while the headers keep the display names through
 * headerAddress(). The MIME tree has to exist until the transfer has ended.
 */
#include "platform/net/smtp.h"
#include "platform/net/curl_transfer.h"

#include <QFileInfo>
#include <QLocale>
#include <QUuid>

namespace platform::net {

namespace {

// Accepts 0x20 to 0x7e only. A tab or line break fails as well, so headerText() encodes it instead
// of letting it split the header line. An empty text passes.
bool isAscii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 0x7e || c.unicode() < 0x20)
            return false;
    return true;
}

// An RFC 2047 word for header text that is not plain ASCII.
QByteArray headerText(const QString& s)
{
    if (isAscii(s))
        return s.toUtf8();
    return "=?UTF-8?B?" + s.toUtf8().toBase64() + "?=";
}

// A recipient or sender for the header: the display name encoded when needed.
QByteArray headerAddress(const QString& recipient)
{
    const QString r = recipient.trimmed();
    const qsizetype lt = r.lastIndexOf(QLatin1Char('<'));
    // An ASCII recipient needs no encoding, and without a name before '<' there is nothing to
    // encode, since an address itself cannot be an encoded word.
    if (lt <= 0 || isAscii(r))
        return r.toUtf8();
    QString name = r.left(lt).trimmed();
    // The quotes are dropped because an encoded word inside quotes would not be decoded; a comma
    // in the name needs them no longer once it is in base64.
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    return headerText(name) + ' ' + r.mid(lt).toUtf8();
}

QByteArray rfc2822Date(const QDateTime& when)
{
    const QDateTime d = when.isValid() ? when : QDateTime::currentDateTime();
    // Minutes east of UTC. The sign is written apart and the digits come from the absolute value:
    // -210 gives 210 / 60 = 3 and 210 % 60 = 30, so -0330.
    const int offset = d.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
    // The C locale keeps day and month names English, as mail headers require, whatever the user's
    // language.
    return (QLocale::c().toString(d, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")) + zone).toLatin1();
}

void addTextPart(curl_mime* mime, const QString& text, const char* type)
{
    curl_mimepart* part = curl().mime_addpart(mime);
    const QByteArray bytes = text.toUtf8();
    curl().mime_data(part, bytes.constData(), size_t(bytes.size()));
    curl().mime_type(part, type);
    curl().mime_encoder(part, "quoted-printable");
}

// The body: text, or text and HTML as alternatives, followed by the attachments.
curl_mime* buildBody(CURL* h, const MailMessage& m)
{
    curl_mime* mime = curl().mime_init(h);
    if (m.html.isEmpty()) {
        addTextPart(mime, m.text, "text/plain; charset=UTF-8");
    } else {
        curl_mime* alternative = curl().mime_init(h);
        // Readers of multipart/alternative prefer the last part they can show, so the HTML has to
        // come after the text.
        addTextPart(alternative, m.text, "text/plain; charset=UTF-8");
        addTextPart(alternative, m.html, "text/html; charset=UTF-8");
        curl_mimepart* part = curl().mime_addpart(mime);
        // The part takes over alternative, so freeing mime later frees both.
        curl().mime_subparts(part, alternative);
        curl().mime_type(part, "multipart/alternative");
    }
    for (const MailAttachment& a : m.attachments) {
        curl_mimepart* part = curl().mime_addpart(mime);
        if (curl().mime_filedata(part, QFile::encodeName(a.path).constData()) != CURLE_OK) {
            // The caller has no pointer to the tree yet, so it must be freed before the throw.
            curl().mime_free(mime);
            throw NetError(NetError::Kind::File, QStringLiteral("Fisierul atasat %1 nu poate fi citit.")
                                                     .arg(QFileInfo(a.path).fileName()));
        }
        const QString name = a.name.isEmpty() ? QFileInfo(a.path).fileName() : a.name;
        // Has to follow mime_filedata(), which sets the file's own name on the part and would
        // replace the one chosen here.
        curl().mime_filename(part, name.toUtf8().constData());
        curl().mime_type(part, a.mimeType.isEmpty() ? "application/octet-stream" : a.mimeType.constData());
        curl().mime_encoder(part, "base64");
    }
    return mime;
}

} // namespace

QString mailAddress(const QString& recipient)
{
    const QString r = recipient.trimmed();
    const qsizetype lt = r.lastIndexOf(QLatin1Char('<'));
    const qsizetype gt = r.lastIndexOf(QLatin1Char('>'));
    // The last brackets count, so an earlier '<' in the display name is skipped. Without a '>'
    // after it the whole trimmed text is returned; "<>" gives an empty address.
    if (lt >= 0 && gt > lt)
        return r.mid(lt + 1, gt - lt - 1).trimmed();
    return r;
}

void sendMail(const SmtpAccount& account, const MailMessage& message, bool allowUserInput)
{
    if (message.to.isEmpty() && message.cc.isEmpty() && message.bcc.isEmpty())
        throw NetError(NetError::Kind::Mail, QStringLiteral("Mesajul nu are niciun destinatar."));
    for (const MailAttachment& a : message.attachments)
        if (!QFileInfo(a.path).isReadable())
            throw NetError(NetError::Kind::File, QStringLiteral("Fisierul atasat %1 nu poate fi citit.")
                                                     .arg(QFileInfo(a.path).fileName()));

    const bool implicit = account.security == SmtpSecurity::Implicit;
    // libcurl announces the path of an SMTP address as the client's name, hence heloName after the
    // slash. With smtps TLS starts at once, with smtp the connection begins in plain text.
    const QString url = QStringLiteral("%1://%2:%3/%4")
                            .arg(implicit ? QStringLiteral("smtps") : QStringLiteral("smtp"), account.server)
                            .arg(account.port)
                            .arg(account.heloName);
    EasyHandle easy;
    applyConnectionOptions(easy, url, account.timeoutMs, account.connectTimeoutMs, account.caFile);
    CURL* h = easy.get();
    curl().easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    const bool login = account.authenticate && !account.user.isEmpty();
    // CURLUSESSL_TRY goes on unencrypted when the server offers no STARTTLS; CURLUSESSL_ALL ends
    // the transfer instead.
    long useSsl = CURLUSESSL_NONE;
    switch (account.security) {
    case SmtpSecurity::Automatic:
        // a password never goes out unencrypted unless the administrator chose no TLS
        useSsl = login ? CURLUSESSL_ALL : CURLUSESSL_TRY;
        break;
    case SmtpSecurity::StartTls:
    case SmtpSecurity::Implicit:
        useSsl = CURLUSESSL_ALL;
        break;
    case SmtpSecurity::None:
        break;
    }
    curl().easy_setopt(h, CURLOPT_USE_SSL, useSsl);
    if (login) {
        curl().easy_setopt(h, CURLOPT_USERNAME, account.user.toUtf8().constData());
        curl().easy_setopt(h, CURLOPT_PASSWORD, account.password.toUtf8().constData());
    }
    curl().easy_setopt(h, CURLOPT_MAIL_FROM, ("<" + mailAddress(message.from) + ">").toUtf8().constData());
    QList<QByteArray> rcpt;
    // Bcc recipients appear only here: the server delivers to this list, and no header line shows
    // them to the others.
    for (const QStringList* list : {&message.to, &message.cc, &message.bcc})
        for (const QString& r : *list)
            rcpt << ("<" + mailAddress(r) + ">").toUtf8();
    curl().easy_setopt(h, CURLOPT_MAIL_RCPT, easy.list(rcpt));

    QList<QByteArray> headers;
    headers << "Date: " + rfc2822Date(message.date);
    headers << "From: " + headerAddress(message.from);
    const auto joined = [](const QStringList& list) {
        QList<QByteArray> parts;
        for (const QString& r : list)
            parts << headerAddress(r);
        return parts.join(", ");
    };
    if (!message.to.isEmpty())
        headers << "To: " + joined(message.to);
    if (!message.cc.isEmpty())
        headers << "Cc: " + joined(message.cc);
    headers << "Subject: " + headerText(message.subject);
    headers << "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
                   account.heloName.toUtf8() + ">";
    headers << "X-Mailer: Korvane ERP";
    if (message.highPriority)
        headers << "X-Priority: 1" << "Importance: high";
    curl().easy_setopt(h, CURLOPT_HTTPHEADER, easy.list(headers));

    curl_mime* mime = buildBody(h, message);
    curl().easy_setopt(h, CURLOPT_MIMEPOST, mime);
    const CURLcode code = performWaiting(easy, allowUserInput, {});
    curl().mime_free(mime);
    if (code == CURLE_OK)
        return;
    long reply = 0;
    curl().easy_getinfo(h, CURLINFO_RESPONSE_CODE, &reply);
    // The login is tested before the reply, since a refused login can also leave a reply such as
    // 535 and would then be reported as a refused message. Without a reply of 400 or more,
    // errorFor() chooses the error.
    if (code == CURLE_LOGIN_DENIED)
        throw NetError(NetError::Kind::Mail, QStringLiteral("Serverul de e-mail a refuzat autentificarea."));
    if (code == CURLE_USE_SSL_FAILED)
        throw NetError(NetError::Kind::Tls, QStringLiteral("Serverul de e-mail nu accepta o conexiune securizata."));
    if (reply >= 400)
        throw NetError(NetError::Kind::Mail,
                       QStringLiteral("Serverul de e-mail a refuzat mesajul (raspuns %1).").arg(reply));
    throw errorFor(code);
}

} // namespace platform::net
