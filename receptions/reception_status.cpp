/*
 * Changes the blocking, restriction and status columns of stored receptions and lots, and builds
 * the HTML text that announces a release. Lot changes go through a shared pattern: an update
 * chosen by a where clause on :key, then an insert-select with the same clause that records the
 * reason for each lot it hits. Changes to the reception header leave no reason row. All writes
 * stay in the caller's transaction, so a change and its reasons are committed or rolled back
 * together.
 */
#include "receptions/reception_status.h"

#include "platform/db/query.h"
#include "receptions/notice_mail.h"

namespace receptions {

namespace {

// lotsWhere is joined into the SQL as it stands, so it must be a constant of this code holding
// :key. It should test columns the preceding update leaves alone, or the reasons would land on
// other lots than the change did.
void insertReasons(platform::db::Transaction& wTr, const QString& lotsWhere, const QVariant& key, const QString& reason,
                   const StatusStamp& s)
{
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("insert into INARTMOTIV (IDSTOC, MOTIVATIE, RESPONSABIL, DATAOP, ORAOP, OPERATOR) "
                            "select ID, :motiv, :user, :data, :ora, :user from INART where ") +
             lotsWhere);
    q.set("motiv", reason);
    q.set("user", s.user);
    q.set("data", s.now.date());
    q.set("ora", s.now.time());
    q.setVariant("key", key);
    q.execute();
}

void block(platform::db::Transaction& wTr, const QString& lotsWhere, int key, bool blocked, const StatusStamp& s)
{
    platform::db::Query q(wTr);
    // Blocking leaves the user and time of an earlier release in place; only a release overwrites
    // them. The current BLOCAT isn't looked at, so blocking a blocked lot adds another reason row.
    if (blocked) {
        q.setSql(QStringLiteral("update INART set BLOCAT = 1 where ") + lotsWhere);
    } else {
        q.setSql(QStringLiteral("update INART set BLOCAT = 0, OPER_DEBLOC = :user, DATA_DEBLOC = :data, ORA_DEBLOC = :ora "
                                "where ") +
                 lotsWhere);
        q.set("user", s.user);
        q.set("data", s.now.date());
        q.set("ora", s.now.time());
    }
    q.set("key", key);
    q.execute();
    insertReasons(wTr, lotsWhere, key, blocked ? QStringLiteral("Stoc blocat") : QStringLiteral("Stoc deblocat"), s);
}

} // namespace

const QStringList& stockStatuses()
{
    static const QStringList s{QStringLiteral("Fara documentatie"), QStringLiteral("Documentatie partiala"),
                               QStringLiteral("Documentatie completa"), QStringLiteral("Nu necesita documentatie")};
    return s;
}

void blockReception(platform::db::Transaction& wTr, int idDocTmp, bool blocked, const StatusStamp& s)
{
    block(wTr, QStringLiteral("IDDOCTMP = :key"), idDocTmp, blocked, s);
}

void blockLot(platform::db::Transaction& wTr, int lotId, bool blocked, const StatusStamp& s)
{
    block(wTr, QStringLiteral("ID = :key"), lotId, blocked, s);
}

void setRestriction(platform::db::Transaction& wTr, const QList<int>& idDocTmps, bool restricted)
{
    // An empty list does nothing; ids that don't exist are passed over without an error.
    for (int id : idDocTmps) {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("update INDOCTMP set ISRESTRICTIE = :r where IDDOCTMP = :id"));
        q.set("r", restricted ? 1 : 0);
        q.set("id", id);
        q.execute();
    }
}

QString setReceptionStatus(platform::db::Transaction& wTr, int idDocTmp, const QString& status)
{
    platform::db::Query r(wTr);
    r.setSql(QStringLiteral("select STATUS from INDOCTMP where IDDOCTMP = :id"));
    r.set("id", idDocTmp);
    r.execute();
    // Must be read before the update below, which overwrites it. For an unknown id the result is
    // empty and the update touches no row.
    const QString previous = r.eof() ? QString() : r.field(0).asString();
    r.close();
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("update INDOCTMP set STATUS = :s where IDDOCTMP = :id"));
    q.set("s", status.trimmed());
    q.set("id", idDocTmp);
    q.execute();
    return previous;
}

void setStockStatus(platform::db::Transaction& wTr, int lotId, const QString& status, const StatusStamp& s)
{
    platform::db::Query r(wTr);
    r.setSql(QStringLiteral("select STATUSSTOC from INART where ID = :id"));
    r.set("id", lotId);
    r.execute();
    // A missing lot and a NULL status both count as first, but for a missing lot the insert-select
    // finds nothing and no reason is written.
    const bool first = r.eof() || r.field(0).isNull();
    const QString previous = first ? QString() : r.field(0).asString().trimmed();
    r.close();
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("update INART set STATUSSTOC = :s where ID = :key"));
    q.set("s", status.trimmed());
    q.set("key", lotId);
    q.execute();
    // Going from "Documentatie partiala" to "Documentatie completa" records "Status anterior
    // Documentatie partiala"; the new status itself stands only in INART.
    insertReasons(wTr, QStringLiteral("ID = :key"), lotId,
                  first ? QStringLiteral("Schimbare status stoc") : QStringLiteral("Status anterior ") + previous, s);
}

QString releaseNoticeBody(ReleaseKind kind, const QList<QStringList>& rows, const QString& user, const QDateTime& now)
{
    // The kind chooses both the headings and the sentence, and must agree with the rows: after the
    // running number, Lots needs 8 cells a row and Receptions 5. The cell count isn't checked.
    const bool lots = kind == ReleaseKind::Lots;
    const QStringList heads =
        lots ? QStringList{"Nr.", "Cod articol", "Denumire", "UM", "Cantitate", "Obiectiv", "Gestionar", "Data operarii",
                           "Data deblocarii"}
             : QStringList{"Nr.", "Documentul", "Furnizor", "Gestionar", "Data operarii", "Data deblocarii"};
    QString b = noticeHead() + QStringLiteral("<h1>Deblocare stocuri</h1><p>") +
                (lots ? QStringLiteral("S-au deblocat urmatoarele pozitii din stocuri ")
                      : QStringLiteral("S-au deblocat urmatoarele documente privind stocurile ")) +
                QStringLiteral("</p><br><table><tr>");
    for (const QString& h : heads)
        b += QStringLiteral("<th>") + h + QStringLiteral("</th>");
    b += QStringLiteral("</tr>");
    int n = 0;
    for (const QStringList& row : rows) {
        // The number is added here, counting from 1, so callers must not put it in their rows.
        b += QStringLiteral("<tr>") + noticeCell(QString::number(++n));
        for (const QString& c : row)
            b += noticeCell(c);
        b += QStringLiteral("</tr>");
    }
    return b + noticeTail(user, now);
}

} // namespace receptions
