/*
 * Rebuilds one month of FLUXBANI from that month's journal, and reads a year of it back as a
 * day-by-day layout. CalculSolduriLuna takes the lock, deletes the month's rows, then for each
 * flagged account merges the daily receipts and payments, fills the calendar columns, finds the
 * opening balance and walks the days to set SOLDINITIAL. The order matters: the walk picks its
 * rows by LUNA and ANUL, which the merge does not write. The opening balance comes from the
 * previous month, so months build on one another and are computed in order.
 */
#include "treasury/money_flow.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"

namespace treasury {

namespace {

using platform::db::Query;

// Shared by the computation and ConturiFlux, so both work on the same accounts. The inner join
// drops a flagged account whose idcontcontabil has no row in ncont.
const QString kSelectConturi = QStringLiteral("select a.IDCONT,a.CONT,a.moneda,b.dencont,a.idcontcontabil from "
                                              "CONTURIBANCARE a ,ncont b where a.idcontcontabil=b.idcont and a.IMPORTANT=1");

// The two keys of one account: idCont finds its lines in the journal and the chart, idContBancar
// its balances in FLUXBANI.
struct ContCalcul {
    int idContBancar = 0, idCont = 0;
};

// The day's sums of the lines on one side of the ledger account, merged into its rows.
void imbinaLatura(Query& q, const QString& jurnal, const ContCalcul& cont, bool incasari, const QString& utilizator)
{
    const QString latura = incasari ? QStringLiteral("IDCONTD") : QStringLiteral("IDCONTC");
    const QString coloana = incasari ? QStringLiteral("INCASARI") : QStringLiteral("PLATI");
    // Runs once for receipts and once for payments, each call writing only its own amount column.
    // With 500 debited and 200 credited on the 3rd, the first call inserts a row with INCASARI=500
    // and the second finds that row and sets PLATI=200. A day without journal lines gets no row.
    q.setSql(QStringLiteral("merge into FLUXBANI f using (select DATA, sum(VALOARE) as SUMA from %1 where %2=:idcont "
                            "group by DATA) j on f.IDCONT=:idcont and f.DATA=j.DATA "
                            "when matched then update set %3=j.SUMA, IDCONTBANCAR=:idcontbancar "
                            "when not matched then insert (IDCONT,IDCONTBANCAR,DATA,%3,OPERATOR,DATAOP,ORAOP) "
                            "values (:idcont,:idcontbancar,j.DATA,j.SUMA,:operator,:dataop,:oraop)")
                 .arg(jurnal, latura, coloana));
    q.set("idcont", cont.idCont);
    q.set("idcontbancar", cont.idContBancar);
    q.set("operator", utilizator);
    q.set("dataop", QDate::currentDate());
    q.set("oraop", QTime::currentTime());
    q.execute();
}

bool tabelaExista(platform::db::Transaction& r, const QString& nume)
{
    Query q(r);
    q.setSql(QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME=:nume"));
    q.set("nume", nume);
    q.execute();
    return !q.eof();
}

// The account's balance before the month: the last day of the previous month
// in FLUXBANI, else the previous month's closing balance in its chart.
double soldInitial(const ContextFlux& c, const ContCalcul& cont)
{
    // January steps back into the previous year: month 01 of 2024 gives month 12 of 2023, and the
    // chart NCONT122023.
    int luna = c.luna.toInt() - 1, an = c.an.toInt();
    if (luna == 0) {
        luna = 12;
        --an;
    }
    Query q(c.rTrans);
    q.setSql(QStringLiteral("select max(data) as datamax from FLUXBANI where luna=:luna and anul=:anul and "
                            "IDCONTBANCAR=:IDCONTBANCAR"));
    q.set("luna", luna);
    q.set("anul", an);
    q.set("IDCONTBANCAR", cont.idContBancar);
    q.execute();
    // max() returns one row even when nothing matches, so the null test is what tells an
    // uncomputed month from a computed one.
    if (!q.eof() && !q["DATAMAX"].isNull()) {
        const QDate zi = q["DATAMAX"].asDate();
        q.setSql(QStringLiteral("select SOLDFINAL from FLUXBANI where IDCONTBANCAR=:IDCONTBANCAR and data=:data"));
        q.set("IDCONTBANCAR", cont.idContBancar);
        q.set("data", zi);
        q.execute();
        return !q.eof() ? q["SOLDFINAL"].asDouble() : 0;
    }
    // a company's first month has no earlier chart: it starts from 0
    const QString tabela = QStringLiteral("NCONT") + QString::number(luna).rightJustified(2, u'0') + QString::number(an);
    // Selecting from a table that does not exist would raise an error, so the catalog is asked
    // first.
    if (!tabelaExista(c.rTrans, tabela))
        return 0;
    q.setSql(QStringLiteral("select SOLDFD,SOLDFC,tipcont from %1 where idcont=:idcont")
                 .arg(platform::db::checkedIdentifier(tabela)));
    q.set("idcont", cont.idCont);
    q.execute();
    if (q.eof())
        return 0;
    // An account of type "Activ" carries its balance on the debit side; other types take the
    // credit side.
    return q["TIPCONT"].asString().trimmed() == QLatin1String("Activ") ? q["SOLDFD"].asDouble() : q["SOLDFC"].asDouble();
}

// Carries the balance through the days in date order: each row gets the balance before its own
// movement. Starting at 100, a day with receipts 50 and payments 20 stores 100, and the next day
// stores 130.
void soldurileZilnice(const ContextFlux& c, const ContCalcul& cont, double sold)
{
    shell::ScrieInBaza(c.wTrans, c.mesaje, QString(), [&] {
        Query q(c.wTrans), u(c.wTrans);
        q.setSql(QStringLiteral("select ID, INCASARI, PLATI from FLUXBANI where IDCONTBANCAR=:IDCONTBANCAR and "
                                "luna=:luna and anul=:anul order by data"));
        q.set("IDCONTBANCAR", cont.idContBancar);
        q.set("luna", c.luna.toInt());
        q.set("anul", c.an.toInt());
        q.execute();
        u.setSql(QStringLiteral("update FLUXBANI set SOLDINITIAL=:SOLDINITIAL where ID=:ID"));
        for (; !q.eof(); q.next()) {
            u.set("SOLDINITIAL", sold);
            u.set("ID", q["ID"].asInt());
            u.execute();
            sold += q["INCASARI"].asDouble() - q["PLATI"].asDouble();
        }
    });
}

} // namespace

bool CalculSolduriLuna(const ContextFlux& c)
{
    if (!c.blocari.garda)
        return false;
    // The handle lives until the function returns, so it spans the delete, the merges and the
    // balance walks.
    const std::shared_ptr<void> garda =
        c.blocari.garda(c.db, kBlocareFluxBani, c.utilizator, c.mesaje, QStringLiteral("Flux trezorerie"));
    if (!garda)
        return false;
    const QDate prima = shell::DataDinText(shell::PrimaZiDinLuna(c.luna, c.an));
    const QDate ultima = shell::DataDinText(shell::UltimaZiDinLuna(c.luna, c.an));
    // The merge touches only days present in the journal, so without this delete a day whose lines
    // have since been removed would keep its old amounts.
    if (!shell::ScrieInBaza(c.wTrans, c.mesaje, QString(), [&] {
            Query q(c.wTrans);
            q.setSql(QStringLiteral("delete from  FLUXBANI a where a.data between :datamin and :datamax"));
            q.set("datamin", prima);
            q.set("datamax", ultima);
            q.execute();
        }))
        return false;
    QList<ContCalcul> conturi;
    if (!shell::readScoped(c.rTrans, c.mesaje, QString(), [&] {
            Query q(c.rTrans);
            q.setSql(kSelectConturi);
            q.execute();
            for (; !q.eof(); q.next())
                conturi.append({q["IDCONT"].asInt(), q["IDCONTCONTABIL"].asInt()});
        }))
        return false;
    // A table name cannot be bound as a parameter, so it is checked before it enters the SQL text.
    // The month goes in as it stands, while soldInitial pads its computed month to two digits.
    const QString jurnal = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + c.luna + c.an);
    for (const ContCalcul& cont : conturi) {
        if (!shell::ScrieInBaza(c.wTrans, c.mesaje, QString(), [&] {
                Query q(c.wTrans);
                imbinaLatura(q, jurnal, cont, true, c.utilizator);
                imbinaLatura(q, jurnal, cont, false, c.utilizator);
                // Whole-number division gives the quarter: May is (5+2)/3 = 2, December (12+2)/3 =
                // 4. These columns must be filled before soldurileZilnice runs, as it selects by
                // luna and anul.
                q.setSql(QStringLiteral("update FLUXBANI set TRIMESTRU=(extract(month from DATA)+2)/3, "
                                        "LUNA=extract(month from DATA), ANUL=extract(year from DATA), "
                                        "SAPTAMANA=extract(week from DATA) where DATA between :datamin and :datamax"));
                q.set("datamin", prima);
                q.set("datamax", ultima);
                q.execute();
            }))
            return false;
        double sold = 0;
        if (!shell::readScoped(c.rTrans, c.mesaje, QString(), [&] { sold = soldInitial(c, cont); }))
            return false;
        soldurileZilnice(c, cont, sold);
    }
    return true;
}

QList<ContFlux> ConturiFlux(platform::db::Transaction& r)
{
    QList<ContFlux> conturi;
    Query q(r);
    q.setSql(kSelectConturi);
    q.execute();
    for (; !q.eof(); q.next())
        conturi.append({q["IDCONT"].asInt(), q["CONT"].asString().trimmed(), q["MONEDA"].asString().trimmed(),
                        q["DENCONT"].asString().trimmed()});
    return conturi;
}

QList<ZiFlux> ZileFlux(platform::db::Transaction& r, int anul)
{
    QList<ZiFlux> zile;
    QHash<QDate, int> pozitii;
    Query q(r);
    // The first pass fixes the list of days and remembers each one's index. It does not look at
    // the flag, so a day with rows of unflagged accounts only still appears, with no account
    // figures.
    q.setSql(QStringLiteral("select distinct data from fluxbani where anul=:anul order by data"));
    q.set("anul", anul);
    q.execute();
    for (; !q.eof(); q.next()) {
        pozitii.insert(q["DATA"].asDate(), zile.size());
        zile.append({q["DATA"].asDate(), {}, {}, {}, {}});
    }
    q.setSql(QStringLiteral("select a.* from FLUXBANI a,CONTURIBANCARE b where a.idcontbancar=b.idcont and "
                            "a.ANUL=:anul and b.IMPORTANT=1 order by a.DATA, a.idcontbancar"));
    q.set("anul", anul);
    q.execute();
    for (; !q.eof(); q.next()) {
        const auto p = pozitii.constFind(q["DATA"].asDate());
        if (p == pozitii.cend())
            continue;
        ZiFlux& zi = zile[*p];
        // The values stay QVariant so that a null amount remains distinguishable from zero.
        zi.conturi.insert(q["IDCONTBANCAR"].asInt(), {q["SOLDINITIAL"].value(), q["INCASARI"].value(),
                                                      q["PLATI"].value(), q["SOLDFINAL"].value()});
        // Overwritten by each row of the day; the ordering by account id makes the highest id the
        // one that remains.
        zi.operatorNume = q["OPERATOR"].asString();
        zi.dataOp = q["DATAOP"].asDate();
        zi.oraOp = q["ORAOP"].asTime();
    }
    return zile;
}

} // namespace treasury
