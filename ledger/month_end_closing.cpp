/*
 * Closes the month's income and expense accounts by posting their balances to the accounts named
 * in CONTINCHIDSOLD, and can remove that posting again. The closing runs in a fixed order: empty
 * the work tables, delete the earlier closing, sum the journal per account into TMPINCHID, turn
 * the sums into debit and credit pairs in TMPINCHID1, then write those as one note through
 * ScriitorJurnal. The TIPDOC value "AUT" ties it together, since it marks the lines written and
 * selects the lines deleted.
 */
#include "ledger/month_end_closing.h"
#include "ledger/month_end_guard.h"

#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QVector>

namespace ledger {

namespace {

const QString kTitluEroare = QStringLiteral("Note contabile");
const QString kFereastra = QStringLiteral("Inchiderea conturilor de venituri si cheltuieli");
const QString kAut = QStringLiteral("AUT");
const QString kExplicatii = QStringLiteral("Inchidere conturi Chelt. Ven");

// Selects by TIPDOC alone, so every "AUT" line in the month's table goes, whatever note it belongs
// to.
void stergeInchiderea(platform::db::Transaction& tr, const QString& jurnal)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from %1 where  tipdoc=:param").arg(jurnal));
    q.set("param", kAut);
    q.execute();
}

// The month's debit and credit sums of the closed accounts of one type.
void sumeleTipului(platform::db::Transaction& tr, const MediuInchidere& m, const QString& tip)
{
    // Only accounts with a closing account and with RELATIECONT 0 or null take part. An account
    // with movement on both sides gets two rows, one filling DEBIT and one filling CREDIT;
    // liniileDeInchidere joins them again through its group by.
    const QString jurnal = m.tabela(QStringLiteral("JURNCONT")), ncont = m.tabela(QStringLiteral("NCONT"));
    platform::db::Query q(tr);
    for (const auto& [cont, coloana] : {std::pair{"IDCONTD", "DEBIT"}, std::pair{"IDCONTC", "CREDIT"}}) {
        q.setSql(QStringLiteral(
                     "insert into TMPINCHID (IDCONT, %3, CONTINCHIDSOLD, TIPCONT) "
                     "select j.%4, sum(j.VALOARE), n.CONTINCHIDSOLD, n.TIPCONT from %1 j join %2 n on n.IDCONT = j.%4 "
                     "where n.TIPCONT = :tip and coalesce(n.CONTINCHIDSOLD, 0) <> 0 and coalesce(n.RELATIECONT, 0) = 0 "
                     "group by j.%4, n.CONTINCHIDSOLD, n.TIPCONT")
                     .arg(jurnal, ncont, QLatin1String(coloana), QLatin1String(cont)));
        q.set("tip", tip);
        q.execute();
    }
}

// With debit 500 and credit 100, an "Activ" account is credited 400 and its closing account
// debited 400. With 100 and 500 it keeps those sides and the value is -400, while a "Bifunctional"
// account is debited 400 instead. Equal sums give no row.
void liniileDeInchidere(platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    // "Activ" and "Pasiv" keep their sides whatever the sign; "Bifunctional" closes the side it has
    const char* const randuri[] = {
        "insert into TMPINCHID1 (IDCONTD, IDCONTC, VALOARE, TIPCONT) select CONTINCHIDSOLD, IDCONT, "
        "sum(DEBIT) - sum(CREDIT), TIPCONT from TMPINCHID where TIPCONT = 'Activ' group by IDCONT, CONTINCHIDSOLD, TIPCONT "
        "having sum(DEBIT) - sum(CREDIT) <> 0",
        "insert into TMPINCHID1 (IDCONTD, IDCONTC, VALOARE, TIPCONT) select IDCONT, CONTINCHIDSOLD, "
        "sum(CREDIT) - sum(DEBIT), TIPCONT from TMPINCHID where TIPCONT = 'Pasiv' group by IDCONT, CONTINCHIDSOLD, TIPCONT "
        "having sum(CREDIT) - sum(DEBIT) <> 0",
        "insert into TMPINCHID1 (IDCONTD, IDCONTC, VALOARE, TIPCONT) select CONTINCHIDSOLD, IDCONT, "
        "sum(DEBIT) - sum(CREDIT), TIPCONT from TMPINCHID where TIPCONT = 'Bifunctional' "
        "group by IDCONT, CONTINCHIDSOLD, TIPCONT having sum(DEBIT) - sum(CREDIT) > 0",
        "insert into TMPINCHID1 (IDCONTD, IDCONTC, VALOARE, TIPCONT) select IDCONT, CONTINCHIDSOLD, "
        "sum(CREDIT) - sum(DEBIT), TIPCONT from TMPINCHID where TIPCONT = 'Bifunctional' "
        "group by IDCONT, CONTINCHIDSOLD, TIPCONT having sum(CREDIT) - sum(DEBIT) > 0",
    };
    for (const char* sql : randuri) {
        q.setSql(QString::fromLatin1(sql));
        q.execute();
    }
}

} // namespace

bool InchidCheltVen(const MediuInchidere& m)
{
    // When the caller already holds the guard, none is taken here. Otherwise it is taken before
    // anything is written and kept in garda until the function returns; if it is refused, nothing
    // has changed.
    std::unique_ptr<GardaInchidere> garda;
    if (!m.gardaTinuta
        && !(garda = IncepeInchiderea(m.db, {blocare::VenituriCheltuieli}, m.ctx.NumePrenumeUtilizator, m.mesaje, kFereastra)))
        return false;
    const QString jurnal = m.tabela(QStringLiteral("JURNCONT"));

    // The work tables are filled by inserts only, so rows left from an earlier run would be added
    // to this month's sums.
    shell::ScrieInBaza(m.wTrans, m.mesaje, kTitluEroare, [&] {
        platform::db::Query q(m.wTrans);
        q.setSql(QStringLiteral("delete  from  tmpinchid"));
        q.execute();
        q.setSql(QStringLiteral("delete  from  tmpinchid1"));
        q.execute();
    });

    int idNota = 0;
    shell::readScoped(m.rTrans, m.mesaje, kTitluEroare, [&] { idNota = TipNotaSetare(m.rTrans, 16); });

    shell::ScrieInBaza(m.wTrans, m.mesaje, kTitluEroare, [&] {
        // Must come before the sums. An earlier closing line would cancel the balance it closed:
        // debit 500 against its own credit of 500 gives 0, and the account would get no line.
        stergeInchiderea(m.wTrans, jurnal);
        for (const QString& tip : {QStringLiteral("Activ"), QStringLiteral("Pasiv"), QStringLiteral("Bifunctional")})
            sumeleTipului(m.wTrans, m, tip);
        // An account with movement on one side only has null in the other column. Its sum would be
        // null, the difference null too, and the having clause would drop the account. With 0 in
        // place, debit 500 and no credit gives 500.
        platform::db::Query q(m.wTrans);
        q.setSql(QStringLiteral("update tmpinchid set debit=:param where debit is null"));
        q.set("param", 0);
        q.execute();
        q.setSql(QStringLiteral("update tmpinchid set credit=:param where credit is null"));
        q.set("param", 0);
        q.execute();
        liniileDeInchidere(m.wTrans);
    });

    // Declared outside the write step because IstoricJurnal needs the note id after it.
    int idJurnCont = 0;
    const bool scrisa = shell::ScrieInBaza(m.wTrans, m.mesaje, kTitluEroare, [&] {
        // The other options keep their defaults: ISDELL "F", positions from 1 and no UPG mark.
        ScriitorJurnal scriitor(m.wTrans, m.sufix(), {kAut, kExplicatii});
        idJurnCont = scriitor.notaNoua();
        struct Rand {
            int d, c;
            double v;
        };
        // The rows are read in full and the query closed before the first insert, which also gives
        // the progress display its total. With no rows, a note id is still taken but no line is
        // written.
        QVector<Rand> randuri;
        platform::db::Query q(m.wTrans);
        q.setSql(QStringLiteral("select * from tmpinchid1 "));
        for (q.open(); !q.eof(); q.next())
            randuri.push_back({q.field("IDCONTD").asInt(), q.field("IDCONTC").asInt(), q.field("VALOARE").asDouble()});
        q.close();
        const QDate data = m.ultimaZi();
        // Created once, so all lines of the note carry the same user, date and time.
        const Audit audit{m.ctx.NumePrenumeUtilizator};
        m.avans(0, randuri.size());
        for (int i = 0; i < randuri.size(); ++i) {
            scriitor.adauga(idJurnCont, i,
                            LinieInLei(idNota, QStringLiteral("Inchidere automat."), data, randuri[i].d, randuri[i].c,
                                       randuri[i].v, kExplicatii),
                            audit);
            m.avans(i + 1, randuri.size());
        }
    });
    // The history step reads the note by its id, so it runs only after the lines were written
    // successfully.
    if (scrisa)
        shell::IstoricJurnal(idJurnCont, jurnal, m.db, m.wTrans, m.rTrans);
    return scrisa;
}

// Removes the closing lines without rebuilding anything, so the accounts show their balances
// again. It takes the same guard as the closing, which keeps the two from running under separate
// locks.
bool AnuleazaInchidereaCheltVen(const MediuInchidere& m)
{
    auto garda = IncepeInchiderea(m.db, {blocare::VenituriCheltuieli}, m.ctx.NumePrenumeUtilizator, m.mesaje, kFereastra);
    if (!garda)
        return false;
    return shell::ScrieInBaza(m.wTrans, m.mesaje, kFereastra, [&] {
        stergeInchiderea(m.wTrans, m.tabela(QStringLiteral("JURNCONT")));
        m.avans(0, 1);
    });
}

} // namespace ledger
