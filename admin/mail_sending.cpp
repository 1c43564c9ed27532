/*
 * Sends one entered message: the recipient text is split by a single pass that remembers which
 * quote is open, and the pieces go with the trimmed subject into an SMTP message for the
 * configured account.
 */
#include "admin/mail_sending.h"

#include "platform/net/smtp.h"
#include "shell/core/mail_routines.h"

namespace admin {

QStringList DestinatariEmail(const QString& catre)
{
    QStringList out;
    QString cur;
    QChar quote;
    const auto flush = [&] {
        const QString t = cur.trimmed();
        if (!t.isEmpty())
            out << t;
        cur.clear();
    };
    for (QChar c : catre) {
        if (!quote.isNull()) {
            // Just the quote character that opened the part closes it, so "A, B" x; y gives two
            // pieces: "A, B" x and y.
            if (c == quote)
                quote = QChar();
            cur += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            flush();
        } else {
            cur += c;
        }
    }
    flush();
    return out;
}

bool TrimiteEmailNou(const shell::ConstanteEmail& cont, const EmailNou& email, shell::Mesaje& mesaje,
                     const QString& caFile)
{
    // Checked before the account is built, so an inactive account stops here with no connection
    // tried.
    if (!cont.Activ) {
        mesaje.eroare(QStringLiteral("Configurare e-mail"), QStringLiteral("Nu ati configurat datele privind serverul de e-mail !!!"));
        return false;
    }
    platform::net::SmtpAccount account = shell::ClientSmtp(cont);
    account.caFile = caFile;
    platform::net::MailMessage m;
    m.from = cont.Sender.trimmed();
    m.to = DestinatariEmail(email.catre.trimmed());
    m.subject = email.subiect.trimmed();
    m.text = email.mesaj;
    m.highPriority = true;
    platform::net::sendMail(account, m);
    return true;
}

} // namespace admin
