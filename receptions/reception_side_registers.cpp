/*
 * Fills and clears two registers by copying a reception's stored lots with insert-select
 * statements, so the lots must already be in INART and visible to the caller's transaction. The
 * two add functions first look for rows with the same IDDOC, which keeps a repeated call from
 * registering a reception twice. Nothing is committed here; that is left to the caller.
 */
#include "receptions/reception_side_registers.h"

#include "platform/db/query.h"

namespace receptions {

namespace {

bool has(platform::db::Transaction& tr, const QString& sql, int id)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set("id", id);
    q.execute();
    return !q.eof();
}

void byReception(platform::db::Transaction& tr, const QString& sql, int id, const QString& user = {},
                 const QDateTime& now = {})
{
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set("id", id);
    // The deletes carry only :id; a statement that has :user must have :data and :ora too, as the
    // three are bound together.
    if (q.hasParam("user")) {
        q.set("user", user);
        q.set("data", now.date());
        q.set("ora", now.time());
    }
    q.execute();
}

} // namespace

bool addToNonTransfer(platform::db::Transaction& wTr, int idDocTmp, const QString& user, const QDateTime& now)
{
    // One existing row is enough to skip the whole reception, so lots added after the first
    // registration aren't picked up by a second call.
    if (has(wTr, QStringLiteral("select first 1 1 from REGISTRUNONTRASFER where IDDOC = :id"), idDocTmp))
        return false;
    // One row per lot: date, number and partner come from the header row, product and values from
    // the lot. A reception without lots inserts nothing, yet the result is true.
    byReception(wTr,
                QStringLiteral("insert into REGISTRUNONTRASFER (DATAEXPEDIERII, NRDOC, IDPARTENER, IDPROD, CANTITATE, "
                               "PRETUNITAR, VALOARE, IDDOC, OPERATOR, DATAOP, ORAOP, ISPRIMIT) "
                               "select d.DATAR, d.NRDOC, d.IDPART, a.IDPROD, a.CANTITATE, a.PRETUNITAR, a.VALOARE, "
                               "d.IDDOCTMP, :user, :data, :ora, 1 "
                               "from INART a join INDOCTMP d on d.IDDOCTMP = a.IDDOCTMP where a.IDDOCTMP = :id "
                               "order by a.POZITIADOCTEMP"),
                idDocTmp, user, now);
    return true;
}

void removeFromNonTransfer(platform::db::Transaction& wTr, int idDocTmp)
{
    byReception(wTr, QStringLiteral("delete from REGISTRUNONTRASFER where IDDOC = :id"), idDocTmp);
}

bool addToProductionStock(platform::db::Transaction& wTr, int idDocTmp, bool replace, const QString& user,
                          const QDateTime& now)
{
    // Deleting first makes the copy match the current lots, and with replace the result is true in
    // each case.
    if (replace)
        removeFromProductionStock(wTr, idDocTmp);
    else if (has(wTr, QStringLiteral("select first 1 1 from INTRARISTOC where IDDOC = :id"), idDocTmp))
        return false;
    // Reads INART alone; a lot without a supplier is entered with partner 0.
    byReception(wTr,
                QStringLiteral("insert into INTRARISTOC (IDDOC, NRDOC, DATA, IDPARTENER, IDPROD, CODBARE, CANTITATE, "
                               "IDRAPORTARE, TIPDOCUMENT, IDGESTIUNE, TIPARTICOL, OPERATOR, DATAOP, ORAOP) "
                               "select IDDOCTMP, NRDOCTMP, DATARECEPTIEI, coalesce(IDFURNIZOR, 0), IDPROD, CODBARE, "
                               "CANTITATE, 0, 'Factura', 0, 1, :user, :data, :ora from INART where IDDOCTMP = :id"),
                idDocTmp, user, now);
    return true;
}

void removeFromProductionStock(platform::db::Transaction& wTr, int idDocTmp)
{
    byReception(wTr, QStringLiteral("delete from INTRARISTOC where IDDOC = :id"), idDocTmp);
}

} // namespace receptions
