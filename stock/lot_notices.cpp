/*
 * Builds the HTML mails about stock lots and sends them to the addresses of a mail template.
 * noticeLots reads the lots from the database, one of the two body functions lays them out as a
 * numbered table between head and tail, and sendLotNotice looks up the template, splits its
 * address field with noticeRecipients and passes the message to sendMail. The body functions touch
 * no database, so the lots have to be read before a body is built.
 */
#include "stock/lot_notices.h"

#include "platform/db/query.h"
#include "platform/net/smtp.h"
#include "shell/core/mail_routines.h"

#include <QLocale>

namespace stock {

namespace {

// %1 is the paragraph font size. head fills it with replace, and the other percent signs are CSS
// units that must stay as they are.
const char* const kStyle =
    "<style>"
    "h1{text-align:center;font-size:110%;color:black;font-family:Arial,sans-serif;}"
    "p{text-align:center;font-size:%1;color:black;font-family:Arial,sans-serif;background-color:rgba(100,178,240,0.1);}"
    "p1{font-size:90%;color:black;font-family:Arial,sans-serif;}"
    "table{font-family:Arial,sans-serif;border-collapse:collapse;width:80%;}"
    "td,th{border:1px solid LightGray;text-align:left;padding:2px;}"
    "tr:nth-child(even){background-color:rgba(100,178,240,0.1);}"
    "</style>";

// Leaves body and html open for tail to close. The title goes in unescaped and as Latin-1, so it
// has to be fixed text without markup.
QString head(const char* paragraphSize, const char* title)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">") +
           QString::fromLatin1(kStyle).replace(QStringLiteral("%1"), QString::fromLatin1(paragraphSize)) +
           QStringLiteral("</head><body><h1>") + QString::fromLatin1(title) + QStringLiteral("</h1>");
}

// Both values go into one arg call, which fills the markers in a single pass, so a cell that
// itself contains "%1" stays as typed. Only the cells are escaped, not the tag.
QString row(const QStringList& cells, const char* tag = "td")
{
    QString r = QStringLiteral("<tr>");
    for (const QString& c : cells)
        r += QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(tag), c.toHtmlEscaped());
    return r + QStringLiteral("</tr>");
}

QString stamp(const QDateTime& t)
{
    const QLocale l;
    return l.toString(t.date(), QLocale::ShortFormat) + u' ' + l.toString(t.time(), QLocale::LongFormat);
}

// Closes the elements opened by head, so it has to be the last piece of a body.
QString tail(const QString& user, const QDateTime& now)
{
    const QLocale l;
    return QStringLiteral("<p1>Operator : ") + user.toHtmlEscaped() + QStringLiteral(" la data ") +
           l.toString(now.date(), QLocale::ShortFormat) + QStringLiteral(" ora ") + l.toString(now.time(), QLocale::LongFormat) +
           QStringLiteral("</p1><footer><br><br><a href=\"https://korvane.ro\"><img src=\"https://korvane.ro/logo.png\" "
                          "width=\"192\" height=\"71\"></a></footer></body></html>\r");
}

} // namespace

// One query is set up once and run again for each id. The left joins keep a lot whose item, unit,
// supplier or keeper record is absent; an inner join would drop it from the notice.
QList<NoticeLot> noticeLots(platform::db::Transaction& tr, const QList<int>& lotIds)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(
        "select a.IDPROD, p.DENUMIRE, u.DENUMIRE, a.CANTITATE, f.DENUMIRE, a.NRDOC, a.DENLUCRARE, g.DENUMIRE, "
        "a.DATAOP, a.ORAOP from INART a left join PRODUSE p on p.IDPROD = a.IDPROD left join UM u on u.IDUM = a.IDUM "
        "left join PARTENERI f on f.IDPARTENER = a.IDFURNIZOR left join GESTIONAR g on g.IDGESTIONAR = a.IDGESTIONAR "
        "where a.ID = :ID"));
    QList<NoticeLot> out;
    for (int id : lotIds) {
        q.set("ID", id);
        q.execute();
        if (!q.eof()) {
            NoticeLot l;
            // Fields are read by position because four of the columns are called DENUMIRE. A
            // change in the select list has to be carried into these indexes.
            l.idprod = q.field(0).asString().trimmed();
            l.denumire = q.field(1).asString().trimmed();
            l.um = q.field(2).asString().trimmed();
            l.cantitate = q.field(3).asDouble();
            l.furnizor = q.field(4).asString().trimmed();
            l.nrdoc = q.field(5).asString().trimmed();
            l.obiectiv = q.field(6).asString().trimmed();
            l.gestionar = q.field(7).asString().trimmed();
            l.scris = QDateTime(q.field(8).asDate(), q.field(9).asTime());
            out << l;
        }
        q.close();
    }
    return out;
}

QString eventNoticeBody(const QStringList& motivations, const QList<NoticeLot>& lots, const QString& user,
                        const QDateTime& now)
{
    const QLocale l;
    QString b = head("80%", "Atentionare stoc") +
                QStringLiteral("<p1>S-a introdus o motivatie/antentioare/eveniment cu urmatoarele explicatii :  </p1><ul>");
    for (const QString& m : motivations)
        b += QStringLiteral("<li>") + m.toHtmlEscaped() + QStringLiteral("</li>");
    b += QStringLiteral("</ul><br><p> Urmatoarele pozitii sunt vizate :  </p><table>") +
         row({QStringLiteral("Nr."), QStringLiteral("Cod articol"), QStringLiteral("Denumire"), QStringLiteral("UM"),
              QStringLiteral("Cantitate"), QStringLiteral("Furnizor"), QStringLiteral("Nr. document"), QStringLiteral("Obiectiv")},
             "th");
    // Counts the lots listed, not the ids asked for, so a lot left out by noticeLots leaves no gap
    // in the numbering.
    int n = 0;
    for (const NoticeLot& lot : lots)
        b += row({QString::number(++n), lot.idprod, lot.denumire, lot.um, l.toString(lot.cantitate), lot.furnizor,
                  lot.nrdoc, lot.obiectiv});
    return b + QStringLiteral("</table><br>") + tail(user, now);
}

QString unblockNoticeBody(const QList<NoticeLot>& lots, const QString& user, const QDateTime& now)
{
    const QLocale l;
    QString b = head("100%", "Deblocare stocuri") +
                QStringLiteral("<p>S-au deblocat urmatoarele pozitii din stocuri </p><br><table>") +
                row({QStringLiteral("Nr."), QStringLiteral("Cod articol"), QStringLiteral("Denumire"), QStringLiteral("UM"),
                     QStringLiteral("Cantitate"), QStringLiteral("Obiectiv"), QStringLiteral("Gestionar"),
                     QStringLiteral("Data operarii"), QStringLiteral("Data deblocarii")},
                    "th");
    int n = 0;
    // The same now fills the unblocking time of each row and the line written by tail, so the
    // times in one mail agree. A lot without a valid scris gets an empty cell, which keeps the
    // columns aligned.
    for (const NoticeLot& lot : lots)
        b += row({QString::number(++n), lot.idprod, lot.denumire, lot.um, l.toString(lot.cantitate), lot.obiectiv,
                  lot.gestionar, lot.scris.isValid() ? stamp(lot.scris) : QString(), stamp(now)});
    return b + QStringLiteral("</table>") + tail(user, now);
}

// Walks the text once, collecting characters until a separator outside quotes. For example, "A, B"
// x; y with the quotes as shown gives two entries: "A, B" x and y. Blank entries, as between two
// separators in a row, are dropped.
QStringList noticeRecipients(const QString& list)
{
    QStringList out;
    QString current;
    bool quoted = false;
    auto flush = [&] {
        if (!current.trimmed().isEmpty())
            out << current.trimmed();
        current.clear();
    };
    for (const QChar c : list) {
        // The quote only switches the state and is still added to the entry below. After an
        // unpaired quote the rest of the text stays one entry.
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && (c == u',' || c == u';' || c == u'\r' || c == u'\n'))
            flush();
        else
            current += c;
    }
    // The last entry has no separator after it, so it is stored here.
    flush();
    return out;
}

// The checks run from cheapest to dearest: the account flag, the template row, then its addresses.
// True means that sendMail returned without throwing. The transaction is used only to read the
// template.
bool sendLotNotice(platform::db::Transaction& tr, const shell::ConstanteEmail& account, int templateId,
                   const QString& subject, const QString& html, const QString& caFile)
{
    if (!account.Activ)
        return false;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select AUTOMAT, ADRESE_EMAIL from SABLONEMAIL where ID = :ID"));
    q.set("ID", templateId);
    q.execute();
    if (q.eof() || q.field(0).asInt() != 1)
        return false;
    const QStringList to = noticeRecipients(q.field(1).asString());
    q.close();
    if (to.isEmpty())
        return false;
    platform::net::SmtpAccount smtp = shell::ClientSmtp(account);
    // Set after ClientSmtp, so the caller's value replaces whatever that call left there, even
    // when it is empty.
    smtp.caFile = caFile;
    platform::net::MailMessage m;
    m.from = account.Sender.trimmed();
    m.to = to;
    m.subject = subject;
    m.html = html;
    platform::net::sendMail(smtp, m);
    return true;
}

} // namespace stock
