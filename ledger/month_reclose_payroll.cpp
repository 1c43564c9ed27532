/*
 * Fills the next month's payroll tables with set-based SQL statements that run in one transaction.
 * The next month's SALARIATI comes first, because the salary, timesheet and list copies pick their
 * rows through it. A count taken at the start decides whether the standing lists are copied, while
 * the other inserts test for rows already there. Employees inactive in the working month are then
 * removed and their periods recorded, and seniority is set again from the working month before it
 * grows.
 */
#include "ledger/month_reclose_payroll.h"

#include "platform/db/query.h"

#include <QDate>

namespace ledger {

// 5 years 11 months gives 6 years 0 months, and 5 years 3 months gives 5 years 4 months. The
// update at the end of salarizarea repeats this rule in SQL, so the two have to change together.
Vechime OLunaInPlus(Vechime v)
{
    if (++v.luni >= 12) {
        v.luni = 0;
        ++v.ani;
    }
    return v;
}

namespace {

struct Tabele {
    QString salariatiCur, salariatiUrm;
    explicit Tabele(const Reinchidere& r)
        : salariatiCur(r.tabelaCurenta(QStringLiteral("SALARIATI"))), salariatiUrm(r.tabelaUrmatoare(QStringLiteral("SALARIATI")))
    {
    }
};

// A list kept outside the month tables, copied from the working month to the next.
void copiazaLista(platform::db::Transaction& tr, const Reinchidere& r, const QString& tabela, const QString& coloaneCopiate,
                  const QString& coloanaAngajat)
{
    platform::db::Query q(tr);
    // The copies stay in the same table and differ only in LUNA and ANUL, so coloaneCopiate must
    // not name those two. Nothing here looks for rows already copied: a second call for the same
    // month would insert them again.
    q.setSql(QStringLiteral("insert into %1 (%2, LUNA, ANUL) select %2, :lunaurm, :anulurm from %1 "
                            "where LUNA = :luna and ANUL = :anul and %3 in (select ID from %4)")
                 .arg(tabela, coloaneCopiate, coloanaAngajat, r.tabelaUrmatoare(QStringLiteral("SALARIATI"))));
    q.set("lunaurm", r.urmatoare.luna);
    q.set("anulurm", r.urmatoare.anul);
    q.set("luna", r.curenta.luna);
    q.set("anul", r.curenta.anul);
    q.execute();
}

// The month comes from r.urmatoare but the ACTIV flag from the working month's employees, so the
// working month keeps its own list rows.
void stergeListaPlecati(platform::db::Transaction& tr, const Reinchidere& r, const QString& tabela, const QString& coloanaAngajat,
                        const QString& salariatiCur)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from %1 where LUNA = :luna and ANUL = :anul and %2 in (select ID from %3 where ACTIV = 'F')")
                 .arg(tabela, coloanaAngajat, salariatiCur));
    q.set("luna", r.urmatoare.luna);
    q.set("anul", r.urmatoare.anul);
    q.execute();
}

// A statement whose failure is passed over, the transaction going on.
void faraErori(platform::db::Transaction& tr, const std::function<void()>& lucru)
{
    platform::db::Query q(tr);
    // The savepoint limits the undo to what `lucru` did. Without it a failure here would cost the
    // whole payroll step.
    q.setSql(QStringLiteral("savepoint PERIOADE"));
    q.execute();
    try {
        lucru();
        q.setSql(QStringLiteral("release savepoint PERIOADE"));
    } catch (const std::exception&) {
        // q only receives the closing statement here, and the execute below runs it for both
        // outcomes. An error in that execute is not caught and fails the step.
        q.setSql(QStringLiteral("rollback to savepoint PERIOADE"));
    }
    q.execute();
}

void salarizarea(platform::db::Transaction& tr, const Reinchidere& r)
{
    const Tabele t(r);
    const auto cur = [&](const char* b) { return r.tabelaCurenta(QLatin1String(b)); };
    const auto urm = [&](const char* b) { return r.tabelaUrmatoare(QLatin1String(b)); };
    int pozitie = 0;
    const auto avans = [&] { r.avans(PanouReinchidere::Salarizare, ++pozitie, 13); };
    r.avans(PanouReinchidere::Salarizare, 0, 13);

    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select count(*) as N from %1").arg(t.salariatiUrm));
    q.open();
    // This has to be read before the insert into SALARIATI, which would make it non-zero and stop
    // the lists from being copied on a first run.
    const int dejaInLuna = q.field("N").asInt();
    q.close();
    avans();

    // `select *` needs SALARIATI to have the same columns in the same order in both months. An
    // employee already in the next month is not inserted again.
    Executa(tr, QStringLiteral("insert into %2 select * from %1 c where c.ACTIV = 'T' "
                               "and not exists (select 1 from %2 n where n.ID = c.ID)").arg(t.salariatiCur, t.salariatiUrm));
    avans();
    const QString coloaneSalarii = QStringLiteral(
        "ICASANGAJAT, ISANANGAJAT, ISOMAJANG, ICASANGAJATOR, ISANANGAJATOR, ISOMAJANGAJATOR, IITM, IFONDGRSAL, "
        "IFONDGRCM, IFONDGRACC, PLANREALIZAT, PROCENTPREMII");
    // Each name gets the prefix of the working month's SALARII, as in "s.ICASANGAJAT,
    // s.ISANANGAJAT". Building both lists from one string keeps the target and source columns in
    // the same order.
    QStringList dinCurenta;
    for (const QString& c : coloaneSalarii.split(QStringLiteral(", ")))
        dinCurenta << QStringLiteral("s.") + c;
    // The join is inner, so an employee without a SALARII row in the working month gets none in
    // the next.
    Executa(tr, QStringLiteral("insert into %3 (ID, MARCA, %4) select n.ID, n.MARCA, %5 from %1 n join %2 s on s.ID = n.ID "
                               "where not exists (select 1 from %3 x where x.ID = n.ID)")
                    .arg(t.salariatiUrm, cur("SALARII"), urm("SALARII"), coloaneSalarii, dinCurenta.join(QStringLiteral(", "))));
    avans();
    // PONTAJ has to be filled before PONTAJTIP, which takes its ID from the rows made here.
    Executa(tr, QStringLiteral("insert into %2 (IDANGAJAT, IDCOMPARTIMENT, NRLUCRATENEW, NRMEDIUSALARIAT) "
                               "select n.ID, n.IDCOMPARTIMENT, 0, 0 from %1 n "
                               "where not exists (select 1 from %2 p where p.IDANGAJAT = n.ID)").arg(t.salariatiUrm, urm("PONTAJ")));
    avans();
    Executa(tr, QStringLiteral("insert into %2 (ID, IDANGAJAT, IDCOMPARTIMENT) select p.ID, p.IDANGAJAT, p.IDCOMPARTIMENT from %1 p "
                               "where not exists (select 1 from %2 x where x.IDANGAJAT = p.IDANGAJAT)").arg(urm("PONTAJ"), urm("PONTAJTIP")));
    avans();

    // The copies in this block do not test for existing rows, so running them over a month that
    // already had employees could double the lists.
    if (dejaInLuna == 0) {
        for (const char* b : {"INTRETINUTI", "RETINERI", "SPORSALARIATI"})
            Executa(tr, QStringLiteral("insert into %2 select * from %1 where IDANGAJAT in (select ID from %3)")
                            .arg(cur(b), urm(b), t.salariatiUrm));
        copiazaLista(tr, r, QStringLiteral("NEWSPORSALARIATI"), QStringLiteral("IDSPOR, IDANGAJAT, POZITIA, ISORE"),
                     QStringLiteral("IDANGAJAT"));
        avans();
        copiazaLista(tr, r, QStringLiteral("ASIGSALARIATI"),
                     QStringLiteral("IDSALARIAT, TIPASIGURARE, SUMAASIG, IMPOZABIL, DESCRIERE, OBS, OPERATOR, DATAOP, ORAOP"),
                     QStringLiteral("IDSALARIAT"));
        for (const char* b : {"BAZACALCSAL", "NOTECONTABILESAL"})
            Executa(tr, QStringLiteral("insert into %2 select * from %1 where IDANGAJAT in (select ID from %3)")
                            .arg(cur(b), urm(b), t.salariatiUrm));
    }

    // the lists first: they name the employees by id only
    stergeListaPlecati(tr, r, QStringLiteral("NEWSPORSALARIATI"), QStringLiteral("IDANGAJAT"), t.salariatiCur);
    stergeListaPlecati(tr, r, QStringLiteral("ASIGSALARIATI"), QStringLiteral("IDSALARIAT"), t.salariatiCur);
    // The first insert skips inactive employees, so this matters when an earlier run copied
    // someone who has since been marked 'F' in the working month.
    Executa(tr, QStringLiteral("delete from %2 where ID in (select ID from %1 where ACTIV = 'F')").arg(t.salariatiCur, t.salariatiUrm));
    avans();

    // For February 2024 the range runs from 1 February to 29 February: one month on is 1 March,
    // less one day. Clearing the month's periods first lets a repeated run record them again
    // without doubling them.
    const QDate prima(r.curenta.anul, r.curenta.luna, 1);
    faraErori(tr, [&] {
        platform::db::Query d(tr);
        d.setSql(QStringLiteral("delete from PERIOADEANGAJARE where DATAINCETARII between :prima and :ultima"));
        d.set("prima", prima);
        d.set("ultima", prima.addMonths(1).addDays(-1));
        d.execute();
    });
    avans();
    faraErori(tr, [&] {
        Executa(tr, QStringLiteral("insert into PERIOADEANGAJARE (IDANGAJAT, DATASTART, DATAINCETARII) "
                                   "select ID, DATAANGAJARES, DATAINCETARII from %1 where ACTIV = 'F'").arg(t.salariatiCur));
    });
    avans();

    avans();
    // Going back to the working month's values makes the step repeatable: 4 years 11 months there
    // gives 5 years 0 months after one run or after three. The closing `where exists` leaves out
    // employees missing from the working month, whose subselects would yield null.
    Executa(tr, QStringLiteral(
                    "update %2 n set "
                    "VECHIMEINMUNCAANI = (select coalesce(c.VECHIMEINMUNCAANI, 0) from %1 c where c.ID = n.ID), "
                    "VECHIMEINMUNCALUNI = (select coalesce(c.VECHIMEINMUNCALUNI, 0) from %1 c where c.ID = n.ID), "
                    "VECHIMEINFIRMAANI = (select coalesce(c.VECHIMEINFIRMAANI, 0) from %1 c where c.ID = n.ID), "
                    "VECHIMEINFIRMALUNI = (select coalesce(c.VECHIMEINFIRMALUNI, 0) from %1 c where c.ID = n.ID) "
                    "where exists (select 1 from %1 c where c.ID = n.ID)").arg(t.salariatiCur, t.salariatiUrm));
    avans();
    // one month more, the same rule as OLunaInPlus; a missing count is 0
    Executa(tr, QStringLiteral(
                    "update %1 set "
                    "VECHIMEINMUNCAANI = coalesce(VECHIMEINMUNCAANI, 0) + iif(coalesce(VECHIMEINMUNCALUNI, 0) + 1 >= 12, 1, 0), "
                    "VECHIMEINMUNCALUNI = iif(coalesce(VECHIMEINMUNCALUNI, 0) + 1 >= 12, 0, coalesce(VECHIMEINMUNCALUNI, 0) + 1), "
                    "VECHIMEINFIRMAANI = coalesce(VECHIMEINFIRMAANI, 0) + iif(coalesce(VECHIMEINFIRMALUNI, 0) + 1 >= 12, 1, 0), "
                    "VECHIMEINFIRMALUNI = iif(coalesce(VECHIMEINFIRMALUNI, 0) + 1 >= 12, 0, coalesce(VECHIMEINFIRMALUNI, 0) + 1)")
                    .arg(t.salariatiUrm));
    avans();
    // Reaches employees whose rows the block above did not copy, such as one who joins the next
    // month on a later run. Whoever already has a row in the next month's table is left out.
    Executa(tr, QStringLiteral("insert into %2 select c.* from %1 c where c.IDANGAJAT in (select n.ID from %3 n "
                               "where not exists (select 1 from %2 x where x.IDANGAJAT = n.ID))")
                    .arg(cur("NOTECONTABILESAL"), urm("NOTECONTABILESAL"), t.salariatiUrm));
    avans();
}

} // namespace

// An error outside the two faraErori calls undoes the whole section. The result of pasContinuare
// is not passed on, so the caller continues either way.
void ActualizeazaSalarizarea(const Reinchidere& r)
{
    r.pasContinuare([&](platform::db::Transaction& tr) { salarizarea(tr, r); });
}

} // namespace ledger
