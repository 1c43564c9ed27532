/*
 * Collects what one partner choice hands back into a single row of named values, filled by four
 * reads that share one query object. Each later read prepares that object anew, so the current
 * values must be copied out before the next read begins. An unknown partner ends the work after
 * the first read.
 */
#include "catalog/partner_picked_row.h"
#include "catalog/partner_listing.h"

#include "platform/db/query.h"

#include <QStringList>

namespace catalog {

namespace {

// Every column of the query's current row, its name given `prefix`.
void copyRow(const platform::db::Query& q, const QString& prefix, shell::PickedRow& row)
{
    for (int i = 0; i < q.columnCount(); ++i)
        row.set(prefix + q.columnName(i), q.field(i).value());
}

} // namespace

shell::PickedRow partnerPickedRow(platform::db::Transaction& tr, int idPartener, int idContBancar)
{
    shell::PickedRow row;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(
        "select p.*, (select DENCONT from NCONT where IDCONT = p.IDCONTFURNIZOR) as CONTFURNIZOR, "
        "(select DENCONT from NCONT where IDCONT = p.IDCONTCLIENT) as CONTCLIENT, "
        "(select DENCONT from NCONT where IDCONT = p.IDCONTCASAPLATA) as CONTPLATA, "
        "(select DENCONT from NCONT where IDCONT = p.IDCONTEFECTPLATA) as CONTEFECTPLATA, "
        "(select DENCONT from NCONT where IDCONT = p.IDCONTEFECTINCASARE) as CONTEFECTINCASARE "
        "from PARTENERI p where p.IDPARTENER = :id"));
    q.set("id", idPartener);
    q.open();
    if (q.eof())
        return row;
    static const QStringList accountSymbols{QStringLiteral("CONTFURNIZOR"), QStringLiteral("CONTCLIENT"),
                                            QStringLiteral("CONTPLATA"), QStringLiteral("CONTEFECTPLATA"),
                                            QStringLiteral("CONTEFECTINCASARE")};
    // Only the five account symbols are dropped when null; the other columns are set even when
    // null.
    for (int i = 0; i < q.columnCount(); ++i) {
        const QString name = q.columnName(i);
        // an account of id 0 has no symbol to hand back
        if (accountSymbols.contains(name) && q.field(i).isNull())
            continue;
        row.set(name, q.field(i).value());
    }

    prepareBankAccounts(q, idPartener);
    bool first = true;
    for (q.open(); !q.eof(); q.next()) {
        // The first account is copied as a fallback and a match overwrites it under the same
        // names. With ids 4, 7, 9 and idContBancar 7, row 4 is copied, then row 7, and the loop
        // stops before 9; with no match row 4 stays.
        if (first || q.field("ID").asInt() == idContBancar)
            copyRow(q, QStringLiteral("PBCONT."), row);
        first = false;
        if (q.field("ID").asInt() == idContBancar)
            break;
    }
    prepareBranches(q, idPartener);
    q.open();
    if (!q.eof())
        row.set(QStringLiteral("SEDIIPART.ADRESALIV"), q.field("ADRESALIV").value());
    prepareContacts(q, idPartener);
    q.open();
    if (!q.eof())
        for (const char* c : {"PERSCONTACT", "FUNCTIA", "TELEFON", "ADRESAEMAIL", "ROL"})
            row.set(QStringLiteral("PERSCONTACTPART.") + QLatin1String(c), q.field(c).value());
    return row;
}

} // namespace catalog
