/*
 * Fills the work tables that hold stock split by age. Both fills follow the same path: take the
 * run lock, empty the tables, then run one insert per band from ageBands, each through runStep.
 * The position of a band in that list decides the column pair it writes, so band order and table
 * columns belong together. The fill at a date also runs a stored procedure before its inserts,
 * which read STOCPEVECHIMITEMP.
 */
#include "stock/stock_age.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/write_pattern.h"
#include "stock/stock_report_lock.h"

namespace stock {

namespace {

const QString titlu = QStringLiteral("Stocuri");

// Progress moves on even when the write failed, so the number of steps reported does not depend on
// errors. Both fills ignore the result and go on with the next step.
bool runStep(const AgeRun& run, const std::function<void(platform::db::Query&)>& work)
{
    const bool ok = shell::ScrieInBaza(run.wTr, run.mesaje, titlu, [&] {
        platform::db::Query q(run.wTr);
        work(q);
    });
    if (run.step)
        run.step();
    return ok;
}

void exec(platform::db::Query& q, const QString& sql)
{
    q.setSql(sql);
    q.execute();
    q.close();
}

// Shows the lock's reason when it was not obtained; the callers then return before touching a
// table.
bool locked(const AgeRun& run, const StockReportLock& lock)
{
    if (!lock.taken())
        run.mesaje.eroare(titlu, lock.reason());
    return lock.taken();
}

// The age condition of band b on column `age` (bounds as parameters lo, hi).
QString bandCondition(const AgeBand& b, const QString& age)
{
    return b.upper < 0 ? QStringLiteral("%1 >= :lo").arg(age) : QStringLiteral("%1 >= :lo and %1 < :hi").arg(age);
}

// Has to mirror bandCondition: the SQL of an open band has no :hi, so none is set for it.
void setBand(platform::db::Query& q, const AgeBand& b)
{
    q.set("lo", b.lower);
    if (b.upper >= 0)
        q.set("hi", b.upper);
}

} // namespace

// Lower bounds are included and upper bounds excluded, so an age falls in one band at most. Age 5
// lands in {4, 6}, the fourth band, and so in STOC4; with monthly it lands in {5, 6}, the sixth,
// and so in STOC6.
QVector<AgeBand> ageBands(bool monthly)
{
    if (!monthly)
        return {{0, 1}, {1, 2}, {2, 4}, {4, 6}, {6, 12}, {12, 24}, {24, -1}};
    QVector<AgeBand> out;
    for (int k = 0; k < 12; ++k)
        out.push_back({k, k + 1});
    out.push_back({12, 24});
    out.push_back({24, -1});
    return out;
}

bool PrelucrareStocuriLaData(const AgeRun& run, const QDate& date, bool monthly)
{
    // The lock object has to live until the function returns, since the inserts below still write
    // to the shared tables.
    StockReportLock lock(run.db, lucrare::StocPeVechimiLaData, run.operatorName);
    if (!locked(run, lock))
        return false;
    runStep(run, [](platform::db::Query& q) { exec(q, QStringLiteral("delete from STOCPEVECHIMILADATA")); });
    // Both the temporary table and the monthly table are emptied whichever split was asked for, so
    // neither keeps rows of an earlier run.
    runStep(run, [](platform::db::Query& q) {
        exec(q, QStringLiteral("delete from STOCPEVECHIMITEMP"));
        exec(q, QStringLiteral("delete from STOCPEVECHIMILADATALUNI"));
    });
    // Has to come after the temporary table is emptied and before the inserts that read from it.
    runStep(run, [&](platform::db::Query& q) {
        q.setSql(QStringLiteral("execute procedure STOCPEVECHIMEUPDATE(:data)"));
        q.set("data", date);
        q.execute();
        q.close();
    });
    const QString table = monthly ? QStringLiteral("STOCPEVECHIMILADATALUNI") : QStringLiteral("STOCPEVECHIMILADATA");
    const QVector<AgeBand> bands = ageBands(monthly);
    for (int i = 0; i < bands.size(); ++i)
        runStep(run, [&](platform::db::Query& q) {
            // Column names cannot be bound as parameters, so they are built from the band number
            // and passed through checkedIdentifier. Each insert names only its own STOC and
            // VALSTOC pair, and one item may therefore have several rows that a reader has to sum.
            q.setSql(QStringLiteral(
                         "insert into %1 (IDPROD, GESTIONAR, LUCRARE, VECHIME, GESTCONT, %2, %3) "
                         "select i.IDPROD, g.DENUMIRE, i.DENLUCRARE, t.NRLUNA, c.DENCONT, t.STOC, t.VALSTOC "
                         "from STOCPEVECHIMITEMP t join INART i on i.ID = t.ID join PRODUSE p on p.IDPROD = i.IDPROD "
                         "join GESTIONAR g on g.IDGESTIONAR = i.IDGESTIONAR join NCONT c on c.IDCONT = i.IDGESTCONT "
                         "where %4")
                         .arg(table, platform::db::checkedIdentifier(QStringLiteral("STOC%1").arg(i + 1)),
                              platform::db::checkedIdentifier(QStringLiteral("VALSTOC%1").arg(i + 1)),
                              bandCondition(bands[i], QStringLiteral("t.NRLUNA"))));
            setBand(q, bands[i]);
            q.execute();
            q.close();
        });
    // True tells that the lock was held and the steps were run, not that each of them succeeded.
    return true;
}

bool PrelucrareStocPeVechimi(const AgeRun& run, const QDate& today, bool positiveOnly)
{
    StockReportLock lock(run.db, lucrare::StocPeVechimi, run.operatorName);
    if (!locked(run, lock))
        return false;
    runStep(run, [](platform::db::Query& q) { exec(q, QStringLiteral("delete from STOCPEVECHIMI")); });
    const QVector<AgeBand> bands = ageBands(false);
    for (int i = 0; i < bands.size(); ++i)
        runStep(run, [&](platform::db::Query& q) {
            // The inner select works out VECHIME first, so the band condition and the grouping can
            // use it by name. A lot received 100 days ago gives 100 / 30 = 3, which falls in {2,
            // 4} and goes to STOC3. Lots that agree in all five keys are added into one row, each
            // valued at its own unit price.
            q.setSql(QStringLiteral(
                         "insert into STOCPEVECHIMI (IDPROD, GESTIONAR, LUCRARE, VECHIME, GESTCONT, %1, %2) "
                         "select x.IDPROD, x.GESTIONAR, x.LUCRARE, x.VECHIME, x.GESTCONT, sum(x.STOC), sum(x.VALSTOC) "
                         "from (select i.IDPROD, g.DENUMIRE as GESTIONAR, i.DENLUCRARE as LUCRARE, "
                         "datediff(day from i.DATA to cast(:azi as date)) / 30 as VECHIME, c.DENCONT as GESTCONT, "
                         "a.INTRARI - a.IESIRI as STOC, a.INTRARI * i.PRETUNITAR - a.IESIRI * i.PRETUNITAR as VALSTOC "
                         "from INTEROGARESTOCURIANALIZA1(:neg) a join INART i on i.ID = a.ID "
                         "join PRODUSE p on p.IDPROD = i.IDPROD join GESTIONAR g on g.IDGESTIONAR = i.IDGESTIONAR "
                         "join NCONT c on c.IDCONT = i.IDGESTCONT) x "
                         "where %3 group by x.IDPROD, x.GESTIONAR, x.LUCRARE, x.VECHIME, x.GESTCONT")
                         .arg(platform::db::checkedIdentifier(QStringLiteral("STOC%1").arg(i + 1)),
                              platform::db::checkedIdentifier(QStringLiteral("VALSTOC%1").arg(i + 1)),
                              bandCondition(bands[i], QStringLiteral("x.VECHIME"))));
            q.set("azi", today).set("neg", positiveOnly ? 0 : 1);
            setBand(q, bands[i]);
            q.execute();
            q.close();
        });
    return true;
}

} // namespace stock
