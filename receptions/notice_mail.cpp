/*
 * Builds the HTML of a reception notice in pieces and mails it to the recipients stored with a
 * template. The caller joins noticeHead, its own content with an open table filled through
 * noticeCell, and noticeTail, which closes that table and the document. sendTemplateNotice then
 * decides from the SABLONEMAIL row whether the finished text goes out at all.
 */
#include "receptions/notice_mail.h"

#include "platform/db/query.h"
#include "platform/net/smtp.h"
#include "shell/core/mail_routines.h"
#include "shell/text/month_dates.h"

#include <QLocale>
#include <QRegularExpression>

namespace receptions {

QString noticeHead()
{
    return QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
        "h1{text-align:center;font-size:110%;color:black;font-family:Arial,sans-serif;}"
        "p{font-size:90%;color:black;font-family:Arial,sans-serif;}"
        "p22{display:block;text-align:center;font-size:100%;color:black;font-family:Arial,sans-serif;"
        "background-color:rgba(100,178,240,0.1);}"
        "p1{font-size:90%;color:black;font-family:Arial,sans-serif;}"
        "table{font-family:Arial,sans-serif;border-collapse:collapse;width:80%;}"
        "td,th{border:1px solid LightGray;text-align:left;padding:2px;}"
        "tr:nth-child(even){background-color:rgba(100,178,240,0.1);}"
        "</style></head><body>");
}

// Escaping keeps characters such as < or & in names from being read as markup inside the table.
QString noticeCell(const QString& text) { return QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>"); }

QString noticeTail(const QString& user, const QDateTime& now)
{
    return QStringLiteral("</table><p1>Operator : ") + user.toHtmlEscaped() + QStringLiteral(" la data ") +
           shell::TextDinData(now.date()) + QStringLiteral(" ora ") + QLocale().toString(now.time(), QLocale::LongFormat) +
           QStringLiteral("</p1></body><footer><br><br><a href=\"https://korvane.ro\"><img src=\"https://korvane.ro/logo.png\" "
                          "width=\"192\" height=\"71\" alt=\"Korvane\"></a></footer></html>\r");
}

// A missing template, an AUTOMAT other than 1 and an empty recipient list all end in false before
// any mail is sent, so true means that sendMail was called and returned.
bool sendTemplateNotice(int templateId, const QString& subject, const QString& html, const shell::ConstanteEmail& mail,
                        platform::db::Transaction& rTr, const QString& caFile)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select AUTOMAT, ADRESE_EMAIL from SABLONEMAIL where ID = :id"));
    q.set("id", templateId);
    q.execute();
    if (q.eof() || q.field(0).asInt() != 1)
        return false;
    const QString recipients = q.field(1).asString().trimmed();
    q.close();
    if (recipients.isEmpty())
        return false;
    platform::net::SmtpAccount account = shell::ClientSmtp(mail);
    account.caFile = caFile;
    platform::net::MailMessage m;
    m.from = mail.Sender.trimmed();
    // A run of separators counts as one, so addresses may stand on separate lines: "a;b,\r\nc"
    // gives three recipients.
    static const QRegularExpression separators(QStringLiteral("[,;\\r\\n]+"));
    for (const QString& to : recipients.split(separators, Qt::SkipEmptyParts))
        if (!to.trimmed().isEmpty())
            m.to << to.trimmed();
    // Text made only of separators and blanks passes the earlier empty test but yields no address,
    // hence this second one.
    if (m.to.isEmpty())
        return false;
    m.subject = subject;
    m.html = html;
    platform::net::sendMail(account, m);
    return true;
}

} // namespace receptions
