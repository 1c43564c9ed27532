/*
 * Composes the HTML message about a reception and hands it to the template mailer. sendNotice puts
 * the document number and supplier into the subject, takes the body from noticeBody and passes
 * both to sendTemplateNotice under template number 24, returning its answer unchanged. noticeBody
 * works on the reception already in memory; the transaction serves only the mailer.
 */
#include "receptions/reception_notice.h"

#include "receptions/notice_mail.h"
#include "shell/text/month_dates.h"

#include <QLocale>

namespace receptions {

QString noticeBody(const Reception& r, const QString& user, const QDateTime& now)
{
    const ReceptionHeader& h = r.header;
    const QLocale locale;
    // Number, warehouse and supplier are HTML-escaped, so a name such as "A & B" shows as written
    // and cannot break the markup.
    QString b = noticeHead() + QStringLiteral("<h1>Receptie materiale</h1><p22>Documentul cu  nr. ") +
                h.nrDocument.trimmed().toHtmlEscaped() + QStringLiteral(" data receptiei ") +
                shell::TextDinData(typedDate(h.dataReceptiei)) + QStringLiteral("</p22><br><p1>Gestiune ") +
                h.gestiune.trimmed().toHtmlEscaped() + QStringLiteral("</p1><br><p1>Furnizor ") +
                h.furnizor.trimmed().toHtmlEscaped() +
                QStringLiteral("</p1><br><table><tr><th>Nr.</th><th>Cod articol</th><th>Denumire</th><th>UM</th>"
                               "<th>Cantitate</th><th>Obiectiv</th><th>Nr. necesar</th><th>Solicitant</th></tr>");
    // Counts the rows written, not the lines read: quantities 5, 0 and 3 give rows 1 and 2.
    int n = 0;
    for (const ReceptionLine& l : r.lines) {
        if (l.cantitate <= 0)
            continue;
        // The sheet number is kept as text; toInt shows an empty or non-numeric one as 0.
        b += QStringLiteral("<tr>") + noticeCell(QString::number(++n)) + noticeCell(l.idprod) + noticeCell(l.denumire) + noticeCell(l.um) +
             noticeCell(locale.toString(l.cantitate)) + noticeCell(l.denlucrare) + noticeCell(QString::number(l.nrfisacent.toInt())) +
             noticeCell(l.respcent) + QStringLiteral("</tr>");
    }
    return b + noticeTail(user, now);
}

bool sendNotice(const Reception& r, const shell::ConstanteEmail& mail, platform::db::Transaction& rTr,
                const QString& user, const QString& caFile)
{
    return sendTemplateNotice(24,
                              QStringLiteral(" Receptie materiale doc. nr ") + r.header.nrDocument.trimmed() + u'/' +
                                  r.header.furnizor.trimmed(),
                              noticeBody(r, user, QDateTime::currentDateTime()), mail, rTr, caFile);
}

} // namespace receptions
