/*
 * Loads, checks, stores and announces the non-conformity reports of a reception, one per lot.
 * receptionCtcRows gives the rows to edit, and ctcRefusal names the first thing missing from them.
 * Storing takes two steps in the same transaction: unmarkCtcReports clears the UPG marks, then
 * saveCtcReports marks what it writes and deletes what stayed unmarked. The notice is built from
 * the same rows.
 */
#include "receptions/reception_ctc_reports.h"

#include "platform/db/query.h"
#include "platform/net/smtp.h"
#include "receptions/reception_register.h"

#include <QLocale>

namespace receptions {

// Gives a row for every lot of the reception, whether or not it has a report yet. The lot supplies
// item, bar code and quantity; the current user and time are set on each row and are not replaced
// by the stored ones.
QList<CtcReport> receptionCtcRows(platform::db::Transaction& rTr, int idDocTmp, const QString& user, const QDateTime& now)
{
    QList<CtcReport> rows;
    platform::db::Query l(rTr);
    prepareReceptionLots(l, idDocTmp);
    for (l.execute(); !l.eof(); l.next()) {
        CtcReport r;
        r.lot = l.field("ID").asInt();
        r.idprod = l.field("IDPROD").asString();
        r.name = l.field("DENPROD").asString();
        r.barcode = l.field("CODBARE").asString();
        r.quantity = l.field("CANTITATE").asDouble();
        r.operatorName = user;
        r.operat = now;
        rows << r;
    }
    // The lots are gathered completely and their query closed before the reports are looked up one
    // by one.
    l.close();
    for (CtcReport& r : rows) {
        platform::db::Query q(rTr);
        q.setSql(QStringLiteral("select * from RAPOARTECTC where IDINDEX = :lot"));
        q.set("lot", r.lot);
        q.execute();
        // A lot without a report keeps what the lot gave it; saveCtcReports tells a new report
        // from a stored one by whether id is 0.
        if (q.eof())
            continue;
        // A null column becomes a null QString, not merely an empty one, and saveCtcReports uses
        // that difference to write null back for the optional texts.
        const auto text = [&](const char* f) { return q.field(f).isNull() ? QString() : q.field(f).asString(); };
        r.id = q.field("ID").asInt();
        r.rnc = q.field("RNC").isNull() ? 0 : q.field("RNC").asInt();
        r.dateRnc = q.field("DATARNC").isNull() ? QDate() : q.field("DATARNC").asDate();
        r.codNeconformitate = text("CODNECONFORMITATE");
        r.descriere = text("DESCRIERE");
        r.codCauza = text("CODCAUZANECONFORMITATE");
        r.cauza = text("CAUZA");
        r.sectia = text("SECTIA");
        r.corectie = text("CORECTIE");
        r.rebut = q.field("REBUT").asDouble();
        r.remedieri = q.field("REMEDIERI").asDouble();
        r.utilizate = q.field("UTILIZATE").asDouble();
        r.returnat = q.field("RETURNATELAFURN").asDouble();
        if (!q.field("TERMENRETUR").isNull())
            r.termenRetur = q.field("TERMENRETUR").asDateTime();
        r.isReturnat = q.field("ISRETURNAT").isNull() ? QVariant(0) : QVariant(q.field("ISRETURNAT").asInt());
    }
    return rows;
}

// Empty when every row is complete. Otherwise it gives the message for the first incomplete row,
// and within that row for the first condition that fails, so a row with no quantities is reported
// for that even if its cause is missing too.
std::optional<QString> ctcRefusal(const QList<CtcReport>& rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        const CtcReport& r = rows[i];
        // The chain ends in nullptr when nothing is missing, which lets the loop go on to the next
        // row.
        const char* lipsa = r.total() == 0                      ? " nu este introdusa nici o neconformitate !!! Aceasta cantitate nu poate zero !!! "
                            : r.cauza.trimmed().isEmpty()        ? " nu este introdusa cauza  !!! "
                            : r.descriere.trimmed().isEmpty()    ? " nu este introdusa descrierea   !!! "
                            : !r.dateRnc.isValid()               ? " nu este data RNC  !!! "
                            : r.codNeconformitate.trimmed().isEmpty() ? " nu este introdus cod neconformitate   !!! "
                            : r.codCauza.trimmed().isEmpty()     ? " nu este introdus cod cauza neconformitate !!! "
                                                                 : nullptr;
        if (lipsa)
            return QStringLiteral("La pozitia ") + QString::number(i) + QString::fromUtf8(lipsa);
    }
    return std::nullopt;
}

// Must run before saveCtcReports. Otherwise reports of lots no longer in the list would keep their
// "T" from the previous save and escape the final delete.
void unmarkCtcReports(platform::db::Transaction& wTr, int idDocTmp)
{
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("update RAPOARTECTC set UPG = null where IDDOC = :id"));
    q.set("id", idDocTmp);
    q.execute();
}

// Rows with an id are updated and the others inserted, both with the same columns and parameters.
// The date of the report is bound without a null branch, so ctcRefusal, which refuses a row
// without a valid one, belongs before this call.
void saveCtcReports(platform::db::Transaction& wTr, const CtcReception& h, QList<CtcReport>& rows)
{
    // Both statements are made from this text, and the separator must stay exactly a comma and one
    // blank, since the split and the replace below look for it. Each name also serves as a
    // parameter, so a new column needs its own binding in the loop.
    static const QString columns = QStringLiteral(
        "IDDOC, IDINDEX, IDPROD, CODBARE, CANTCOMANDA, CANTNECONF, REBUT, REMEDIERI, UTILIZATE, RETURNATELAFURN, DESCRIERE, "
        "CORECTIE, CAUZA, SECTIA, CODNECONFORMITATE, CODCAUZANECONFORMITATE, RNC, DATARNC, TERMENRETUR, ISRETURNAT, "
        "IDPARTENER, NRDOC, DATADOC, OPERATOR, DATAOP, ORAOP, UPG");
    for (CtcReport& r : rows) {
        platform::db::Query q(wTr);
        if (r.id != 0) {
            QStringList sets;
            // Turns each column into an assignment to its own parameter: RNC becomes "RNC = :RNC".
            for (const QString& c : columns.split(QStringLiteral(", ")))
                sets << c + QStringLiteral(" = :") + c;
            q.setSql(QStringLiteral("update RAPOARTECTC set ") + sets.join(QStringLiteral(", ")) +
                     QStringLiteral(" where ID = :ID returning ID"));
            q.set("ID", r.id);
        } else {
            // Putting a colon after each separator, with the first one already in the opening
            // text, turns "IDDOC, IDINDEX" into ":IDDOC, :IDINDEX".
            q.setSql(QStringLiteral("insert into RAPOARTECTC (") + columns + QStringLiteral(") values (:") +
                     QString(columns).replace(QStringLiteral(", "), QStringLiteral(", :")) + QStringLiteral(") returning ID"));
        }
        // Tests for null, not for empty: a text the user cleared to "" is stored as an empty
        // string, while one never set is stored as null.
        const auto textOrNull = [&q](const char* p, const QString& v) {
            if (v.isNull())
                q.setNull(p);
            else
                q.set(p, v);
        };
        q.set("IDDOC", h.idDocTmp).set("IDINDEX", r.lot).set("IDPROD", r.idprod).set("CANTCOMANDA", r.quantity);
        textOrNull("CODBARE", r.barcode);
        q.set("CANTNECONF", r.total()).set("REBUT", r.rebut).set("REMEDIERI", r.remedieri).set("UTILIZATE", r.utilizate);
        q.set("RETURNATELAFURN", r.returnat);
        textOrNull("DESCRIERE", r.descriere);
        textOrNull("CORECTIE", r.corectie);
        q.set("CAUZA", r.cauza).set("SECTIA", r.sectia).set("CODNECONFORMITATE", r.codNeconformitate);
        q.set("CODCAUZANECONFORMITATE", r.codCauza).set("RNC", r.rnc).set("DATARNC", r.dateRnc);
        if (r.termenRetur.isValid())
            q.set("TERMENRETUR", r.termenRetur);
        else
            q.setNull("TERMENRETUR");
        q.setVariant("ISRETURNAT", r.isReturnat);
        q.set("IDPARTENER", h.idPartener).set("NRDOC", h.nrDoc).set("DATADOC", h.data);
        q.set("OPERATOR", r.operatorName).set("DATAOP", r.operat.date()).set("ORAOP", r.operat.time().toString(QStringLiteral("HH:mm:ss")));
        // The mark that protects this row from the delete after the loop.
        q.set("UPG", QStringLiteral("T"));
        q.execute();
        // The key of an inserted report goes back into the caller's row, so saving the same list
        // again updates it instead of inserting a second one.
        if (!q.eof())
            r.id = q.field(0).asInt();
    }
    platform::db::Query d(wTr);
    // Removes the reception's reports that this save did not write, such as those of lots taken
    // out. With an empty list and the marks cleared beforehand, it removes all of them.
    d.setSql(QStringLiteral("delete from RAPOARTECTC where IDDOC = :id and UPG is null"));
    d.set("id", h.idDocTmp);
    d.execute();
}

// Plain text with CRLF line ends: an opening line, three blank ones, four lines for each report,
// then the operator. Numbers follow the default locale.
QString ctcNoticeBody(const QList<CtcReport>& rows, const QString& user)
{
    QStringList b{QStringLiteral("     S-a introdus raportul de neconformitate cu urmatorul continut:"), {}, {}, {}};
    for (const CtcReport& r : rows) {
        b << r.idprod + u' ' + r.name;
        b << QStringLiteral("Nr. RNC ") + QString::number(r.rnc);
        b << QStringLiteral("Cant. remediere ") + QLocale().toString(r.remedieri);
        // Any returned quantity other than 0 counts as returned to the supplier; the quantity
        // itself is not given.
        b << (r.returnat != 0 ? QStringLiteral("S-a returnat la furnizor ") : QStringLiteral("Nu s-a returnat la furnizor "));
    }
    b << QString() << QString() << QStringLiteral("Operator ") + user;
    return b.join(QStringLiteral("\r\n"));
}

// Uses the first row of EMAIL by ID as the mail settings and returns false when the table is
// empty. A true result means sendMail returned; an exception from it is not caught here.
bool sendCtcNotice(platform::db::Transaction& rTr, const QString& recipients, const QList<CtcReport>& rows,
                   const QString& user, const QString& caFile)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select first 1 IPSERVER, PORT, SENDER, DOMENIU from EMAIL order by ID"));
    q.execute();
    if (q.eof())
        return false;
    platform::net::SmtpAccount account;
    account.server = q.field(0).asString().trimmed();
    account.port = q.field(1).asInt();
    account.authenticate = false;
    account.caFile = caFile;
    const QString domain = q.field(3).asString().trimmed();
    // A blank domain leaves the account's own default name for the greeting.
    if (!domain.isEmpty())
        account.heloName = domain;
    platform::net::MailMessage m;
    m.from = q.field(2).asString().trimmed();
    q.close();
    // Recipients are separated by semicolons only, and blank pieces are skipped: "a; ;b" gives
    // two.
    for (const QString& to : recipients.split(u';', Qt::SkipEmptyParts))
        if (!to.trimmed().isEmpty())
            m.to << to.trimmed();
    m.subject = QStringLiteral(" Raport de neconformitate");
    m.text = ctcNoticeBody(rows, user);
    platform::net::sendMail(account, m);
    return true;
}

// One object, built on the first call and shared by later ones, ties the attachment handling to
// the tables and columns of these reports.
const platform::files::Attachments& ctcFiles()
{
    static const platform::files::Attachments a({QStringLiteral("RAPOARTECTC"), QStringLiteral("IDCOMANDA"),
                                                 QStringLiteral("GEN_RAPOARTECTC_ID"), QStringLiteral("ID"),
                                                 QStringLiteral("NUMEFISIER"), QStringLiteral("TIPFISIER"),
                                                 QStringLiteral("FISIER")});
    return a;
}

} // namespace receptions
