/*
 * Reads the outgoing-mail account, turns it into SMTP client settings, and hands prepared messages
 * to the desktop's mail program. The account travels from the EMAILNEW row into ConstanteEmail and
 * from there, through ClientSmtp, into the form the network layer takes. The desktop route uses
 * none of these account values; it needs only the message parts and the comma-text parser that
 * picks out the attachments.
 */
#include "shell/core/mail_routines.h"

#include "platform/db/query.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTime>

namespace shell {

void CitesteConstanteEmail(platform::db::Database& db, platform::db::Transaction& tr, ConstanteEmail& cont)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 a.*  from emailnew   a "));
    q.open();
    if (q.eof()) {
        cont.Activ = false;
        return;
    }
    // Null counts as off, like 0; any other number is on.
    const auto flag = [&](const char* c) {
        const auto f = q.field(QString::fromLatin1(c));
        return !f.isNull() && f.asInt() != 0;
    };
    cont.Sender = q.field(QStringLiteral("SENDER")).asString();
    cont.Port = q.field(QStringLiteral("PORT")).isNull() ? 0 : q.field(QStringLiteral("PORT")).asInt();
    cont.Server = q.field(QStringLiteral("DOMENIU")).asString();
    cont.Parola = q.field(QStringLiteral("PAROLA")).asString();
    // A null column keeps the mode cont already had, so what the caller passes in matters.
    if (!q.field(QStringLiteral("USETLS")).isNull()) {
        switch (q.field(QStringLiteral("USETLS")).asInt()) {
        case 0: cont.ModTls = ConstanteEmail::TipTls::Automatic; break;
        case 1: cont.ModTls = ConstanteEmail::TipTls::Explicit; break;
        case 2: cont.ModTls = ConstanteEmail::TipTls::Implicit; break;
        case 3:
        case -1: cont.ModTls = ConstanteEmail::TipTls::None; break;
        default: break;   // any other value leaves the mode as it was
        }
    }
    cont.NumeGazda = QStringLiteral("localhost");
    cont.UseSasl = flag("USESASL");
    cont.StartTls = flag("STARTTLS");
    cont.Activ = flag("ACTIV");
}

platform::net::SmtpAccount ClientSmtp(const ConstanteEmail& cont)
{
    using S = platform::net::SmtpSecurity;
    platform::net::SmtpAccount a;
    a.server = cont.Server.trimmed();
    // Zero, which also stands for a null PORT, and negative values fall back to the default.
    a.port = cont.Port > 0 ? cont.Port : 587;
    a.user = cont.Sender.trimmed();
    a.password = cont.Parola;
    a.authenticate = cont.UseSasl;
    a.heloName = cont.NumeGazda;
    switch (cont.ModTls) {
    case ConstanteEmail::TipTls::Automatic: a.security = S::Automatic; break;
    case ConstanteEmail::TipTls::Explicit: a.security = S::StartTls; break;
    case ConstanteEmail::TipTls::Implicit: a.security = S::Implicit; break;
    case ConstanteEmail::TipTls::None: a.security = S::None; break;
    }
    return a;
}

double OraEmail()
{
    const QTime t = QTime::currentTime();
    // At 14:00 this is (50400 - 7200) / 86400 = 0.5; at 01:00 it is about -0.042. The value is not
    // wrapped into the previous day.
    return (t.msecsSinceStartOfDay() / 1000.0 - 2 * 3600.0) / 86400.0;
}

QList<QPair<int, QString>> AtasamenteExistente(const QString& Atasamente)
{
    // the platform's comma-text reading: blanks around an item and around a comma are separators too
    QStringList items;
    const QString& s = Atasamente;
    const qsizetype n = s.size();
    // Tabs, line breaks and other control characters count as blanks as well.
    const auto blank = [&](qsizetype i) { return s[i].unicode() <= ' '; };
    qsizetype i = 0;
    while (i < n && blank(i))
        ++i;
    // Each pass reads one item and then at most one comma with the blanks around it. A comma where
    // an item should start yields an empty item, so ",a.pdf" gives "" and "a.pdf", and the file
    // keeps position 1.
    while (i < n) {
        QString item;
        if (s[i] == QLatin1Char('"')) {
            for (++i; i < n; ++i) {
                if (s[i] == QLatin1Char('"')) {
                    // A doubled quote inside quotes stands for one literal quote; a single one
                    // ends the item.
                    if (i + 1 < n && s[i + 1] == QLatin1Char('"'))
                        ++i;
                    else
                        break;
                }
                item += s[i];
            }
            // Steps over the closing quote. If it was missing, the item has already taken the rest
            // of the text.
            if (i < n)
                ++i;
        } else {
            while (i < n && !blank(i) && s[i] != QLatin1Char(','))
                item += s[i++];
        }
        items << item;
        while (i < n && blank(i))
            ++i;
        if (i < n && s[i] == QLatin1Char(',')) {
            // A comma at the very end still announces one more, empty item: "a.pdf," gives two.
            if (i + 1 == n)
                items << QString();
            ++i;
            while (i < n && blank(i))
                ++i;
        }
    }
    QList<QPair<int, QString>> out;
    // The existence test runs after the split, so missing files keep their place in the numbering.
    // Folders and empty items are dropped too.
    for (int k = 0; k < items.size(); ++k)
        if (QFileInfo(items[k]).isFile())
            out.append({k, items[k]});
    return out;
}

bool TrimiteEmailPrinClient(const QString& Catre, const QString& Subiect, const QString& Corp,
                            const QString& Atasamente, bool PrinOutlook)
{
    Q_UNUSED(PrinOutlook)   // the desktop decides which mail program answers
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return false;
    // Arguments go to the program as a list without a shell, so blanks and quotes in the subject,
    // body or file names need no escaping.
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), Subiect, QStringLiteral("--body"),
                     Corp.isEmpty() ? QString() : Corp + QLatin1Char('\n')};
    for (const auto& a : AtasamenteExistente(Atasamente))
        args << QStringLiteral("--attach") << a.second;
    if (!Catre.trimmed().isEmpty())
        args << Catre.trimmed();
    // True means only that the program was started; whether the user sends the message is not
    // known here.
    return QProcess::startDetached(program, args);
}

} // namespace shell
