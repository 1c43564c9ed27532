#include "receptions/reception_notice.h"

#include "platform/db/query.h"
#include "platform/net/smtp.h"
#include "shell/core/mail_routines.h"
#include "shell/text/month_dates.h"

#include <QLocale>
#include <QRegularExpression>

namespace receptions {

namespace {

const char* const kStyle =
    "<style>"
    "h1{text-align:center;font-size:110%;color:black;font-family:Arial,sans-serif;}"
    "p{font-size:90%;color:black;font-family:Arial,sans-serif;}"
    "p22{display:block;text-align:center;font-size:100%;color:black;font-family:Arial,sans-serif;"
    "background-color:rgba(100,178,240,0.1);}"
    "p1{font-size:90%;color:black;font-family:Arial,sans-serif;}"
    "table{font-family:Arial,sans-serif;border-collapse:collapse;width:80%;}"
    "td,th{border:1px solid LightGray;text-align:left;padding:2px;}"
    "tr:nth-child(even){background-color:rgba(100,178,240,0.1);}"
    "</style>";

QString cell(const QString& s) { return QStringLiteral("<td>") + s.toHtmlEscaped() + QStringLiteral("</td>"); }

} // namespace

QString noticeBody(const Reception& r, const QString& user, const QDateTime& now)
{
    const ReceptionHeader& h = r.header;
    const QLocale locale;
    QString b = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">") + QLatin1String(kStyle) +
                QStringLiteral("</head><body><h1>Receptie materiale</h1><p22>Documentul cu  nr. ") +
                h.nrDocument.trimmed().toHtmlEscaped() + QStringLiteral(" data receptiei ") +
                shell::TextDinData(typedDate(h.dataReceptiei)) + QStringLiteral("</p22><br><p1>Gestiune ") +
                h.gestiune.trimmed().toHtmlEscaped() + QStringLiteral("</p1><br><p1>Furnizor ") +
                h.furnizor.trimmed().toHtmlEscaped() +
                QStringLiteral("</p1><br><table><tr><th>Nr.</th><th>Cod articol</th><th>Denumire</th><th>UM</th>"
                               "<th>Cantitate</th><th>Obiectiv</th><th>Nr. necesar</th><th>Solicitant</th></tr>");
    int n = 0;
    for (const ReceptionLine& l : r.lines) {
        if (l.cantitate <= 0)
            continue;
        b += QStringLiteral("<tr>") + cell(QString::number(++n)) + cell(l.idprod) + cell(l.denumire) + cell(l.um) +
             cell(locale.toString(l.cantitate)) + cell(l.denlucrare) + cell(QString::number(l.nrfisacent.toInt())) +
             cell(l.respcent) + QStringLiteral("</tr>");
    }
    b += QStringLiteral("</table><p1>Operator : ") + user.toHtmlEscaped() + QStringLiteral(" la data ") +
         shell::TextDinData(now.date()) + QStringLiteral(" ora ") + locale.toString(now.time(), QLocale::LongFormat) +
         QStringLiteral("</p1></body><footer><br><br><a href=\"https://korvane.ro\"><img src=\"https://korvane.ro/logo.png\" "
                        "width=\"192\" height=\"71\"></a></footer></html>\r");
    return b;
}

bool sendNotice(const Reception& r, const shell::ConstanteEmail& mail, platform::db::Transaction& rTr,
                const QString& user, const QString& caFile)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select AUTOMAT, ADRESE_EMAIL from SABLONEMAIL where ID = 24"));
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
    static const QRegularExpression separators(QStringLiteral("[,;\\r\\n]+"));
    for (const QString& to : recipients.split(separators, Qt::SkipEmptyParts))
        if (!to.trimmed().isEmpty())
            m.to << to.trimmed();
    m.subject = QStringLiteral(" Receptie materiale doc. nr ") + r.header.nrDocument.trimmed() + u'/' +
                r.header.furnizor.trimmed();
    m.html = noticeBody(r, user, QDateTime::currentDateTime());
    platform::net::sendMail(account, m);
    return true;
}

} // namespace receptions
