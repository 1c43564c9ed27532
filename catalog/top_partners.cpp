/*
 * Ranks partners by turnover and maintains the accounts the ranking is built from. A run is
 * written to TOPPARTENERI under a new key, and the caller needs that key to list the run and later
 * to delete it. The accounts come from TOPPART, which the configuration functions read and edit.
 * The prepare functions only set the text and parameters of a query, and committing is left to the
 * caller.
 */
#include "catalog/top_partners.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"

namespace catalog {

int CalculeazaTopParteneri(platform::db::Transaction& wTrans, const QString& sufixLuna)
{
    // A table name cannot be bound as a parameter, so it is checked before it goes into the SQL
    // text.
    const QString sp = platform::db::checkedIdentifier(QStringLiteral("SP") + sufixLuna);
    platform::db::Query q(wTrans);
    // A generator does not wait for a commit, so two runs at the same time get different keys.
    q.setRawSql(QStringLiteral("select gen_id(GEN_RULAREPARTENERI_ID, 1) from RDB$DATABASE"));
    q.execute();
    const int rulare = q.field(0).asInt();
    q.close();
    // Each pass takes the accounts of one side and adds up that side's two turnover columns.
    // Accounts of the same side and kind are summed per partner: 100 and 50 give one row of 150.
    for (const auto& side : {std::pair{"C", "s.RULAJPC + s.RULAJCC"}, std::pair{"D", "s.RULAJPD + s.RULAJCD"}}) {
        q.setSql(QStringLiteral("insert into TOPPARTENERI (IDRULARE, IDPART, VALOARE, DENUMIREFELTOP) "
                                "select :R, s.IDPART, sum(%1), t.DENUMIREFELTOP from %2 s join TOPPART t on t.IDCONT = s.IDCONT "
                                "where t.TIPCONT = :T group by s.IDPART, t.DENUMIREFELTOP")
                     .arg(QLatin1String(side.second), sp));
        q.set("R", rulare).set("T", QLatin1String(side.first));
        q.execute();
    }
    return rulare;
}

void prepareTopPartners(platform::db::Query& q, int rulare)
{
    // Without coalesce a missing street or number would make the whole address NULL.
    q.setSql(QStringLiteral("select t.IDPART, p.DENUMIRE, coalesce(p.STRADA, '') || ' NR.' || coalesce(p.NRSTRADA, '') as ADRESA, "
                            "p.LOCALITATEA, t.VALOARE, t.DENUMIREFELTOP from TOPPARTENERI t "
                            "join PARTENERI p on p.IDPARTENER = t.IDPART where t.IDRULARE = :R and t.VALOARE > 0"));
    q.set("R", rulare);
}

void StergeRulareTop(platform::db::Transaction& wTrans, int rulare)
{
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("delete from TOPPARTENERI where IDRULARE = :R"));
    q.set("R", rulare);
    q.execute();
}

void prepareTopConfiguration(platform::db::Query& q, const QString& sufixLuna, const QString& filtru)
{
    const QString ncont = platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufixLuna);
    q.setSql(QStringLiteral("select t.*, c.DENCONT as CONT from TOPPART t join %1 c on c.IDCONT = t.IDCONT "
                            "where c.DENCONT like :F").arg(ncont));
    // "411" becomes "411%", and an empty filter becomes "%", which matches every account symbol.
    q.set("F", filtru.trimmed() + u'%');
}

void SalveazaTopCont(platform::db::Transaction& wTrans, const TopAccount& cont, bool modificare, int idContVechi)
{
    platform::db::Query q(wTrans);
    // The update finds its row by the old account, because IDCONT itself may change. VECHI exists
    // only in that statement, so it is bound only for a change.
    q.setSql(modificare ? QStringLiteral("update TOPPART set IDCONT = :IDCONT, TIPCONT = :T, DENUMIRETIPCONT = :DT, "
                                         "FELTOP = :F, DENUMIREFELTOP = :DF where IDCONT = :VECHI")
                        : QStringLiteral("insert into TOPPART (IDCONT, TIPCONT, DENUMIRETIPCONT, FELTOP, DENUMIREFELTOP) "
                                         "values (:IDCONT, :T, :DT, :F, :DF)"));
    q.set("IDCONT", cont.idCont)
        .set("T", cont.debit ? "D" : "C")
        .set("DT", cont.debit ? "Debit" : "Credit")
        .set("F", cont.clienti ? "C" : "F")
        .set("DF", cont.clienti ? "Clienti" : "Furnizori");
    if (modificare)
        q.set("VECHI", idContVechi);
    q.execute();
}

void StergeTopCont(platform::db::Transaction& wTrans, int idCont)
{
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("delete from TOPPART where IDCONT = :ID"));
    q.set("ID", idCont);
    q.execute();
}

} // namespace catalog
