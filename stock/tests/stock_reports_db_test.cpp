/*
 * Runs the stock report computations on a test database and compares them with figures that can be
 * worked out by hand from a few lots and issues. The processing runs write result tables, which
 * the tests read back by SQL or through readWorksStock, while the prepare functions set up a query
 * that the test executes and walks through itself. Lots, issues and journal lines therefore have
 * to be in place before a run or a query starts. Where a run takes a lock on its table, a second
 * connection to the same database holds that lock to show the refusal.
 */
#include "platform/db/query.h"
#include "platform/report/layout.h"
#include "stock/issue_summary.h"
#include "stock/stock_age.h"
#include "stock/stock_analysis.h"
#include "stock/stock_report_lock.h"
#include "stock/stock_report_lots.h"
#include "stock/stock_report_period.h"
#include "stock/stock_vs_balance.h"
#include "stock/works_stock.h"
#include "stock/tests/stock_report_fixture.h"

#include <QMap>

#include <algorithm>

namespace stock::test {

namespace {

class StockVsBalanceDb : public StockReportFixture {
protected:
    // Each call gets two transactions of its own, one for writing and one for reading, so a test
    // can run the processing several times in a row. wholeYear chooses between all the months and
    // the working month alone.
    bool run(bool wholeYear)
    {
        platform::db::Transaction w(ts.tg.dgest), r(ts.tg.dgest);
        return PrelucrareStocVsBalanta({ts.tg.dgest, w, r, ts.ctx, ts.mesaje}, wholeYear);
    }
    // The first three letters of a column name are its month. DECSF is December's closing stock,
    // DECSFB the closing balance from the ledger, and DECDIF the first less the second, so a
    // negative figure means that more is booked than is in stock.
    double cell(const char* column, const char* account, const char* name)
    {
        return num(QStringLiteral("select %1 from STOCVSBALANTA where DENCONT = '%2' and DESCONT = '%3'")
                       .arg(QLatin1String(column), QLatin1String(account), QLatin1String(name)));
    }
};

TEST_F(StockVsBalanceDb, FindsAPlantedDifferenceAfterTheMonthBalances)
{
    ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
    // 371: 10 x 5 received, 4 issued -> 30 in stock, and the journal agrees
    accountLot(1, QStringLiteral("SURUB"), 10, 5, 371);
    // Issue 1 takes 4 pieces from lot 1, worth 4 x 5 = 20. The two journal lines below book the
    // same movements, 50 into account 371 and 20 out of it.
    issue(1, 1, 4);
    post(371, 401, 50);
    post(607, 371, 20);
    // 301: 2 x 10 in stock, 25 booked: a difference of -5
    accountLot(2, QStringLiteral("PIULITA"), 2, 10, 301);
    post(301, 401, 25);
    // 381: booked without any stock
    post(381, 401, 7);
    // Has to follow the last post(): a line posted later would be missing from the balances that
    // the run compares with.
    runBalances();

    ASSERT_TRUE(run(true));
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();

    // The opening stock is 0 because the lot is dated 1 December, which makes it a receipt of the
    // month and not stock brought forward.
    EXPECT_DOUBLE_EQ(cell("DECSI", "371", "Marfuri"), 0);
    EXPECT_DOUBLE_EQ(cell("DECIN", "371", "Marfuri"), 50);
    EXPECT_DOUBLE_EQ(cell("DECIES", "371", "Marfuri"), 20);
    EXPECT_DOUBLE_EQ(cell("DECSF", "371", "Marfuri"), 30);
    EXPECT_DOUBLE_EQ(cell("DECINB", "371", "Marfuri"), 50);
    EXPECT_DOUBLE_EQ(cell("DECIESB", "371", "Marfuri"), 20);
    EXPECT_DOUBLE_EQ(cell("DECSFB", "371", "Marfuri"), 30);
    EXPECT_DOUBLE_EQ(cell("DECDIF", "371", "Marfuri"), 0);
    EXPECT_DOUBLE_EQ(cell("DECDIF", "301", "Materii prime"), -5);
    EXPECT_DOUBLE_EQ(cell("DECDIF", "381", "Ambalaje"), -7);   // a balance without stock is a difference
    EXPECT_DOUBLE_EQ(cell("TOTDIF", "301", "Materii prime"), -5);
    // no class-3 account outside the stock accounts, no other month touched
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from STOCVSBALANTA")), QStringLiteral("3"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from STOCVSBALANTA where NOVDIF is not null or NOVSF <> 0")),
              QStringLiteral("0"));
}

TEST_F(StockVsBalanceDb, MonthRunKeepsOtherMonthsAndAMissingMonthTableIsReported)
{
    accountLot(1, QStringLiteral("SURUB"), 10, 5, 371);
    // Stock of 10 x 5 = 50 against 20 booked gives the difference of 30 expected in both runs
    // below.
    post(371, 401, 20);
    runBalances();
    // The 99 marks another month's figure in the same row. The month run has to fill December's
    // columns around it, while the whole-year run starts the table anew and drops it.
    exec(QStringLiteral("insert into STOCVSBALANTA (DENCONT, IDCONT, DESCONT, NOVSF) values ('371', 371, 'Marfuri', 99)"));
    ASSERT_TRUE(run(false));
    EXPECT_DOUBLE_EQ(cell("NOVSF", "371", "Marfuri"), 99);
    EXPECT_DOUBLE_EQ(cell("DECSF", "371", "Marfuri"), 50);
    EXPECT_DOUBLE_EQ(cell("DECDIF", "371", "Marfuri"), 30);

    // a working month of the year whose tables were never made
    month(11, 2026, "Noiembrie", false);
    // A month without tables does not fail the run: it returns true, names the month in a message
    // and still computes December.
    ASSERT_TRUE(run(true));
    ASSERT_FALSE(ts.mesaje.empty());
    EXPECT_TRUE(ts.mesaje.lastText().contains(QStringLiteral("Noiembrie"))) << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from STOCVSBALANTA where NOVSF = 99")), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(cell("DECDIF", "371", "Marfuri"), 30);
}

TEST_F(StockVsBalanceDb, SecondRunIsRefusedWhileTheFirstHoldsTheTable)
{
    accountLot(1, QStringLiteral("SURUB"), 10, 5, 371);
    // DECSF 1 stands for the contents left by an earlier run. A run that went ahead would turn it
    // into 50, as the last one in this test does.
    exec(QStringLiteral("insert into STOCVSBALANTA (DENCONT, IDCONT, DESCONT, DECSF) values ('371', 371, 'Marfuri', 1)"));
    // A second connection to the same database, so that the lock is held from outside the run's
    // own connection, as it would be from another workstation.
    platform::db::Database other;
    other.setPath(path);
    other.open();
    {
        // The lock lasts as long as this object, and the braces around it set the moment when it
        // is released.
        StockReportLock first(other, lucrare::StocVsBalanta, QStringLiteral("Ana"));
        ASSERT_TRUE(first.taken());
        EXPECT_FALSE(run(true));
        EXPECT_EQ(ts.mesaje.lastText(), runInProgressText());
        EXPECT_DOUBLE_EQ(cell("DECSF", "371", "Marfuri"), 1);   // nothing deleted, nothing written
        // Asked for on the run's own connection, and refused too: the refused run has left no hold
        // there that would let this one through.
        StockReportLock third(ts.tg.dgest, lucrare::StocVsBalanta, QStringLiteral("Dan"));
        EXPECT_FALSE(third.taken());
    }
    EXPECT_TRUE(run(true));   // released with the first run
    EXPECT_DOUBLE_EQ(cell("DECSF", "371", "Marfuri"), 50);
}

// Holds one write transaction for all the runs of a test, so a second run in the same test goes on
// with the transaction that the first one used. ageRun() puts it together with the database, the
// messages and the operator's name.
class StockAgeDb : public StockReportFixture {
protected:
    platform::db::Transaction w{ts.tg.dgest};
    AgeRun ageRun() { return {ts.tg.dgest, w, ts.mesaje, QStringLiteral("Ion Pop")}; }
    // the pair a lot's stock landed in, 0 when in none
    int pairOf(const QString& table, int pairs, int lot)
    {
        // Goes through STOC1, STOC2 and so on, and returns the first column that is filled in a
        // row of the lot's item and keeper. The table stores the keeper's name and not the id,
        // hence the subselect. Two lots of one item with one keeper could not be told apart, which
        // is why the tests give each lot an item of its own.
        for (int k = 1; k <= pairs; ++k)
            if (scalar(QStringLiteral("select count(*) from %1 t join INART i on i.IDPROD = t.IDPROD "
                                      "and t.VECHIME is not null where i.ID = %2 and t.STOC%3 is not null "
                                      "and t.GESTIONAR = (select DENUMIRE from GESTIONAR where IDGESTIONAR = i.IDGESTIONAR)")
                           .arg(table).arg(lot).arg(k)) != QStringLiteral("0"))
                return k;
        return 0;
    }
};

// Whole calendar months at a date, into seven or fourteen bands.
TEST_F(StockAgeDb, MonthsAtADateFillTheirBands)
{
    // A month counts only when it is complete at 15 December 2026: a lot of 15 November is 1 month
    // old, one of 16 November still 0. In the fourteen bands, 0, 1, 3 and 11 months go to pair
    // months + 1, 22 and 23 share pair 13, and 24 opens pair 14. In the seven bands, the same 22
    // and 23 share pair 6 and 24 opens pair 7.
    struct Case {
        const char* received;
        int months, pair7, pair14;
    } cases[] = {
        {"2026-12-01", 0, 1, 1},  {"2026-11-16", 0, 1, 1},   {"2026-11-15", 1, 2, 2},  {"2026-09-14", 3, 3, 4},
        {"2025-12-16", 11, 5, 12}, {"2025-01-20", 22, 6, 13}, {"2024-12-16", 23, 6, 13}, {"2024-12-15", 24, 7, 14},
    };
    const QDate at(2026, 12, 15);
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        // one item per lot so that each lot's row is its own; every lot in its own warehouse row
        exec(QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('A%1', 'Articol %1', 901)").arg(id));
        accountLot(id, QStringLiteral("A%1").arg(id), 4, 2.5, 371, QString::fromLatin1(c.received));
    }
    issue(1, 1, 1, 100, 0, QStringLiteral("2026-12-10"));
    issue(2, 1, 1, 100, 0, QStringLiteral("2026-12-20"));   // after the date: still in stock there
    issue(3, 2, 4, 100, 0, QStringLiteral("2026-12-01"));   // nothing left at the date

    ASSERT_TRUE(PrelucrareStocuriLaData(ageRun(), at, false));
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
    id = 0;
    for (const Case& c : cases) {
        ++id;
        // Lot 2 was issued in full before the date, so it must not reach the working table at all
        // and has no band to check.
        if (id == 2) {
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from STOCPEVECHIMITEMP where ID = 2")), QStringLiteral("0"));
            continue;
        }
        EXPECT_EQ(scalar(QStringLiteral("select NRLUNA from STOCPEVECHIMITEMP where ID = %1").arg(id)).toInt(), c.months)
            << c.received;
        EXPECT_EQ(pairOf(QStringLiteral("STOCPEVECHIMILADATA"), 7, id), c.pair7) << c.received;
    }
    // Of the 4 pieces in lot 1 one was issued on 10 December, and the one issued on the 20th still
    // counts as stock on the 15th. That leaves 3, worth 3 x 2.5 = 7.5.
    EXPECT_DOUBLE_EQ(num(QStringLiteral("select STOC1 from STOCPEVECHIMILADATA where IDPROD = 'A1'")), 3);
    EXPECT_DOUBLE_EQ(num(QStringLiteral("select VALSTOC1 from STOCPEVECHIMILADATA where IDPROD = 'A1'")), 7.5);
    EXPECT_EQ(scalar(QStringLiteral("select GESTCONT from STOCPEVECHIMILADATA where IDPROD = 'A1'")), QStringLiteral("371"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from STOCPEVECHIMILADATALUNI")), QStringLiteral("0"));

    // The last argument chooses the fourteen monthly bands, which have a table of their own. Each
    // kind of run leaves the other table empty, so the two results never stand side by side.
    ASSERT_TRUE(PrelucrareStocuriLaData(ageRun(), at, true));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from STOCPEVECHIMILADATA")), QStringLiteral("0"));
    id = 0;
    for (const Case& c : cases) {
        // The id is raised inside the condition, so it stays in step with the cases even when lot
        // 2 is skipped.
        if (++id == 2)
            continue;
        EXPECT_EQ(pairOf(QStringLiteral("STOCPEVECHIMILADATALUNI"), 14, id), c.pair14) << c.received;
    }
}

// Whole 30-day periods from the receipt to today, in the reports' age table
// and, rounded, in the rotation view.
TEST_F(StockAgeDb, ThirtyDayPeriodsFillTheReportsAgeTable)
{
    const QDate today(2026, 12, 15);
    // The age table drops the unfinished period and the rotation view rounds to the nearest one.
    // So 59 days are 1 period in the table and 2 in the view, and 45 days, being 1.5 periods, also
    // give 1 and 2. For 365 days both give 12.
    struct Case {
        int days, periods, pair, rotationMonths;
    } cases[] = {{29, 0, 1, 1}, {45, 1, 2, 2}, {59, 1, 2, 2}, {60, 2, 3, 2}, {365, 12, 6, 12}, {720, 24, 7, 24}};
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        exec(QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('A%1', 'Articol %1', 901)").arg(id));
        // The receipt date is counted back from the fixed "today", so the ages do not depend on
        // the day the test is run.
        accountLot(id, QStringLiteral("A%1").arg(id), 2, 3, 371, today.addDays(-c.days).toString(Qt::ISODate));
    }
    ASSERT_TRUE(PrelucrareStocPeVechimi(ageRun(), today, true));
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();

    platform::db::Transaction r(ts.tg.dgest);
    platform::db::Query q(r);
    prepareRotation(q, {false, false, false, today});
    QMap<int, int> rotation;
    for (q.execute(); !q.eof(); q.next())
        rotation.insert(q.field("ID").asInt(), q.field("VECHIMELUNI").asInt());
    id = 0;
    for (const Case& c : cases) {
        ++id;
        EXPECT_EQ(scalar(QStringLiteral("select VECHIME from STOCPEVECHIMI where IDPROD = 'A%1'").arg(id)).toInt(), c.periods)
            << c.days;
        EXPECT_EQ(pairOf(QStringLiteral("STOCPEVECHIMI"), 7, id), c.pair) << c.days;
        // The default of -1 makes a lot that is absent from the view fail with a figure that no
        // age can have.
        EXPECT_EQ(rotation.value(id, -1), c.rotationMonths) << c.days;
    }
}

TEST_F(StockAgeDb, AgeRunIsRefusedWhileAnotherHoldsItsTable)
{
    accountLot(1, QStringLiteral("SURUB"), 2, 3, 371);
    // The sum of 5 read at the end shows that the refused run neither emptied the table nor added
    // to it.
    exec(QStringLiteral("insert into STOCPEVECHIMI (IDPROD, STOC1) values ('SURUB', 5)"));
    platform::db::Database other;
    other.setPath(path);
    other.open();
    // The lock goes by the name of the job, so it has to be the one that PrelucrareStocPeVechimi
    // itself asks for.
    StockReportLock first(other, lucrare::StocPeVechimi, QStringLiteral("Ana"));
    ASSERT_TRUE(first.taken());
    EXPECT_FALSE(PrelucrareStocPeVechimi(ageRun(), QDate(2026, 12, 15), false));
    EXPECT_EQ(ts.mesaje.lastText(), runInProgressText());
    EXPECT_EQ(scalar(QStringLiteral("select sum(STOC1) from STOCPEVECHIMI")).toDouble(), 5);
}

// The works' stock by year of receipt: fully issued lots, lots without a works
// and works without a contract row show nothing.
TEST_F(StockAgeDb, WorksStockByYear)
{
    exec(QStringLiteral("insert into CONTRACTEVANZARI (ID, NRCONTRACT) values (9, 'C-9')"));
    exec(QStringLiteral("insert into LUCRARIPRODUCTIE (IDLUCRARE, DENUMIRE, IDCONTRACT) values (5, 'Hala', 9)"));
    exec(QStringLiteral("insert into LUCRARIPRODUCTIE (IDLUCRARE, DENUMIRE, IDCONTRACT) values (6, 'Fara contract', 77)"));
    accountLot(1, QStringLiteral("SURUB"), 10, 2, 371, QStringLiteral("2025-06-01"));
    accountLot(2, QStringLiteral("SURUB"), 4, 3, 371, QStringLiteral("2026-03-01"));
    accountLot(3, QStringLiteral("PIULITA"), 5, 1, 371, QStringLiteral("2026-04-01"));
    accountLot(4, QStringLiteral("PIULITA"), 2, 1, 371, QStringLiteral("2026-04-01"));   // fully issued
    accountLot(5, QStringLiteral("SURUB"), 7, 1, 371, QStringLiteral("2026-04-01"));     // no works
    accountLot(6, QStringLiteral("SURUB"), 7, 1, 371, QStringLiteral("2026-04-01"));     // works without contract
    // Lots 1 to 4 go to works 5, which has a contract. Lot 6 goes to works 6, whose contract 77
    // has no row, and lot 5 stays without a works. With lot 4 used up, only lots 1, 2 and 3 can
    // appear in the results.
    exec(QStringLiteral("update INART set IDLUCRARE = 5 where ID <= 4"));
    exec(QStringLiteral("update INART set IDLUCRARE = 6 where ID = 6"));
    issue(1, 1, 4);
    issue(2, 4, 2);

    // The summary and the detailed result are filled by separate runs, and both are needed before
    // the reads below. The second run leaves the summary of the first in place.
    ASSERT_TRUE(PrelucrareStocPeObiective(ts.tg.dgest, w, ts.mesaje, QStringLiteral("Ion Pop"), false));
    ASSERT_TRUE(PrelucrareStocPeObiective(ts.tg.dgest, w, ts.mesaje, QStringLiteral("Ion Pop"), true));
    platform::db::Transaction r(ts.tg.dgest);
    const WorksStockTable synthetic = readWorksStock(r, false);
    // The years are those of the lots that are shown, in ascending order; they become the columns
    // of the report.
    EXPECT_EQ(synthetic.years, (QVector<int>{2025, 2026}));
    ASSERT_EQ(synthetic.rows.size(), 1);
    EXPECT_EQ(synthetic.rows[0].nrContract, QStringLiteral("C-9"));
    EXPECT_DOUBLE_EQ(synthetic.rows[0].value.value(2025), 12);   // 6 left x 2
    EXPECT_DOUBLE_EQ(synthetic.rows[0].value.value(2026), 17);   // 4 x 3 + 5 x 1
    EXPECT_DOUBLE_EQ(synthetic.rows[0].totalValue, 29);

    const WorksStockTable detailed = readWorksStock(r, true);
    ASSERT_EQ(detailed.rows.size(), 2);
    for (const WorksStockRow& row : detailed.rows) {
        // The detailed rows split the same 29 by item: SURUB has 6 x 2 + 4 x 3 = 24 and PIULITA 5
        // x 1 = 5. PIULITA has no entry for 2025 at all, not even a zero.
        if (row.idprod == QStringLiteral("SURUB")) {
            EXPECT_DOUBLE_EQ(row.quantity.value(2025), 6);
            EXPECT_DOUBLE_EQ(row.quantity.value(2026), 4);
            EXPECT_DOUBLE_EQ(row.totalValue, 24);
        } else {
            EXPECT_FALSE(row.quantity.contains(2025));
            EXPECT_DOUBLE_EQ(row.totalQuantity, 5);
        }
    }
    // run twice: replaced, never summed
    ASSERT_TRUE(PrelucrareStocPeObiective(ts.tg.dgest, w, ts.mesaje, QStringLiteral("Ion Pop"), false));
    // A run that added to the old rows would give 58.
    EXPECT_DOUBLE_EQ(readWorksStock(r, false).rows[0].totalValue, 29);
}

// Sets up one small history that its tests share: stock from before the period, receipts and
// issues inside it, an issue after it, a reservation, a return to the supplier and a transfer
// between warehouses. The expected figures all follow from these rows, so a change in SetUp moves
// the results of nearly the whole class.
class PeriodStockDb : public StockReportFixture {
protected:
    void SetUp() override
    {
        StockReportFixture::SetUp();
        accountLot(1, QStringLiteral("SURUB"), 100, 2, 371, QStringLiteral("2026-11-20"));   // before the period
        accountLot(2, QStringLiteral("SURUB"), 50, 3, 371, QStringLiteral("2026-12-03"));
        accountLot(3, QStringLiteral("PIULITA"), 20, 1, 301, QStringLiteral("2026-12-04"));
        issue(1, 1, 30, 100, 0, QStringLiteral("2026-11-25"));   // before the period
        issue(2, 1, 10, 101, 0, QStringLiteral("2026-12-05"));
        issue(3, 2, 5, 102, 0, QStringLiteral("2026-12-06"));
        issue(4, 2, 7, 103, 1, QStringLiteral("2026-12-06"));    // a reservation moves nothing
        issue(5, 3, 4, 104, 0, QStringLiteral("2027-01-02"));    // after the period
        // a return to the supplier of 6 from lot 3
        accountLot(6, QStringLiteral("PIULITA"), -6, 1, 301, QStringLiteral("2026-12-08"));
        // The return is a lot with a negative quantity that points to lot 3. It lowers the
        // receipts and does not count as an issue, so December's receipts of PIULITA are 20 - 6 =
        // 14.
        exec(QStringLiteral("update INART set IDINDEX = 3 where ID = 6"));
        // a transfer of 15 from lot 1 into warehouse 2
        issue(7, 1, 15, 105, 0, QStringLiteral("2026-12-09"));
        // A transfer has two halves, an issue from lot 1 and this new lot at the same price in
        // warehouse 2. Over both warehouses it adds 15 to the receipts and 15 to the issues and
        // leaves the closing stock as it was.
        accountLot(7, QStringLiteral("SURUB"), 15, 2, 371, QStringLiteral("2026-12-09"), 2);
        exec(QStringLiteral("update INART set TIPDOC = 3 where ID = 7"));
    }

    // per item: opening, receipts, issues, closing, closing value
    using Figures = QMap<QString, QList<double>>;
    // Takes the filter by value, so the dates set here do not reach the caller's copy. A later row
    // with the same key would replace the earlier one, so it suits only settings that give one row
    // per item, or per item and keeper.
    Figures report(PeriodStockFilter f)
    {
        f.from = QDate(2026, 12, 1);
        f.to = QDate(2026, 12, 31);
        platform::db::Transaction r(ts.tg.dgest);
        platform::db::Query q(r);
        preparePeriodStock(q, f);
        Figures out;
        for (q.execute(); !q.eof(); q.next()) {
            QString key = q.field("IDPROD").asString();
            // The column is in the result only when the keeper detail is on, and the key then
            // reads like "SURUB/Depozit".
            if (q.columnIndex("GESTIUNE") >= 0)
                key += u'/' + q.field("GESTIUNE").asString();
            out.insert(key, {q.field("STOCINITIAL").asDouble(), q.field("INTRARI").asDouble(), q.field("IESIRI").asDouble(),
                             q.field("STOC").asDouble(), q.field("VALSTOC").asDouble()});
        }
        return out;
    }
    // the same figures by a GROUP BY written straight over the lots and issues
    Figures byHand()
    {
        platform::db::Transaction r(ts.tg.dgest);
        platform::db::Query q(r);
        // The issues are summed per lot before the join. Joined one by one, the quantity of lot 1,
        // which has three issues, would be counted three times. The value is summed lot by lot
        // because each lot has its own price.
        q.setRawSql(QStringLiteral(
            "select i.IDPROD, sum(iif(i.DATA < '2026-12-01', i.CANTITATE, 0) - coalesce(o.BEFORE, 0)) as SI, "
            "sum(iif(i.DATA >= '2026-12-01' and i.DATA <= '2026-12-31', i.CANTITATE, 0)) as VIN, "
            "sum(coalesce(o.INSIDE, 0)) as IES, sum(i.PRETUNITAR * (iif(i.DATA <= '2026-12-31', i.CANTITATE, 0) "
            "- coalesce(o.BEFORE, 0) - coalesce(o.INSIDE, 0))) as VAL "
            "from INART i left join (select IDINDEX, sum(iif(DATA < '2026-12-01', CANTITATE, 0)) as BEFORE, "
            "sum(iif(DATA between '2026-12-01' and '2026-12-31', CANTITATE, 0)) as INSIDE from OUTART "
            "where TIPIESIRE <> 1 group by IDINDEX) o on o.IDINDEX = i.ID group by i.IDPROD"));
        Figures out;
        for (q.execute(); !q.eof(); q.next()) {
            const double si = q.field("SI").asDouble(), in = q.field("VIN").asDouble(), ies = q.field("IES").asDouble();
            out.insert(q.field("IDPROD").asString(), {si, in, ies, si + in - ies, q.field("VAL").asDouble()});
        }
        return out;
    }
};

TEST_F(PeriodStockDb, PerItemEqualsAHandWrittenGroupBy)
{
    PeriodStockFilter f;
    f.detail.fill(false);
    const Figures expected = byHand();
    // SURUB opens with 100 - 30 = 70, receives 50 + 15 = 65 and issues 10 + 5 + 15 = 30, which
    // leaves 105. The value is 45 x 2 for lot 1, 45 x 3 for lot 2 and 15 x 2 for the transfer, 255
    // in all.
    EXPECT_EQ(expected.value(QStringLiteral("SURUB")), (QList<double>{70, 65, 30, 105, 255}));
    EXPECT_EQ(expected.value(QStringLiteral("PIULITA")), (QList<double>{0, 14, 0, 14, 14}));
    EXPECT_EQ(report(f), expected);
    // by reception date the same lots carry the same dates here
    f.byReceptionDate = true;
    EXPECT_EQ(report(f), expected);
}

TEST_F(PeriodStockDb, DetailsFiltersAndStockOptions)
{
    PeriodStockFilter f;
    f.detail.fill(false);
    f.detail[Gestionar] = true;
    const Figures byKeeper = report(f);
    // the transfer leaves one keeper and enters the other
    EXPECT_EQ(byKeeper.value(QStringLiteral("SURUB/Depozit")), (QList<double>{70, 50, 30, 90, 225}));
    // The two keepers add up to the figures of the whole item: 90 + 15 = 105 pieces and 225 + 30 =
    // 255 in value.
    EXPECT_EQ(byKeeper.value(QStringLiteral("SURUB/Magazin")), (QList<double>{0, 15, 0, 15, 30}));

    f.detail.fill(false);
    f.gestCont = QStringLiteral(" 30");   // switches to the account source, prefix of the symbol
    EXPECT_EQ(report(f).keys(), QStringList{QStringLiteral("PIULITA")});
    f.gestCont.clear();
    f.denumire = QStringLiteral("SUR");
    EXPECT_EQ(report(f).keys(), QStringList{QStringLiteral("SURUB")});
    f.denumire.clear();

    f.option = StockOption::Negativ;
    EXPECT_TRUE(report(f).isEmpty());
    // PIULITA stood at 14, so 30 more issued brings it to -16. It now passes the negative option
    // and drops out of the positive one.
    issue(8, 3, 30, 106, 0, QStringLiteral("2026-12-20"));   // more than the lot holds
    EXPECT_EQ(report(f).keys(), QStringList{QStringLiteral("PIULITA")});
    f.option = StockOption::Pozitiv;
    EXPECT_EQ(report(f).keys(), QStringList{QStringLiteral("SURUB")});
}

// The two-window lot reports over the same lots: goods without issue, and the
// opening, entries and issues of the lots that carry a works.
TEST_F(PeriodStockDb, TwoWindowReportsOverTheSameLots)
{
    const TwoWindows december{QDate(2026, 12, 1), QDate(2026, 12, 31), QDate(2026, 12, 1), QDate(2026, 12, 31)};
    platform::db::Transaction r(ts.tg.dgest);
    platform::db::Query q(r);
    QMap<QString, QList<double>> still;
    // A lot counts if it came in within the first window and had no issue within the second. Lot 3
    // does, since its only issue is in January, and it shows its full 20 because the return is
    // left aside. Of SURUB only the transferred lot is left: lot 1 came in November and lot 2 was
    // issued from.
    prepareStocksWithoutMovement(q, december, false);
    for (q.execute(); !q.eof(); q.next())
        still.insert(q.field("IDPROD").asString(), {q.field("CANTITATE").asDouble(), q.field("VALOARE").asDouble()});
    // lot 2 was issued from, the return lot is negative: what is left never moved
    EXPECT_EQ(still.value(QStringLiteral("PIULITA")), (QList<double>{20, 20}));
    EXPECT_EQ(still.value(QStringLiteral("SURUB")), (QList<double>{15, 30}));
    EXPECT_EQ(still.size(), 2);
    // Ends the read transaction, so the next query starts in a new one and sees the works that
    // exec() sets below.
    r.commit();

    exec(QStringLiteral("insert into LUCRARIPRODUCTIE (IDLUCRARE, DENUMIRE) values (5, 'Hala')"));
    exec(QStringLiteral("update INART set IDLUCRARE = 5 where ID in (1, 2)"));
    QList<QList<double>> rows;
    prepareInOutPeriod(q, december, false);
    for (q.execute(); !q.eof(); q.next())
        rows << QList<double>{q.field("STOCINITIAL").asDouble(), q.field("INTRARI").asDouble(), q.field("IESIRI").asDouble(),
                              q.field("STOC").asDouble(), q.field("VALRAM").asDouble()};
    // Sorted by their figures, so the comparison does not depend on the order of the query. There
    // is one row for each lot with a works: lot 2 with 50 - 5 = 45 at 3, and lot 1 with 70 - 25 =
    // 45 at 2.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (QList<QList<double>>{{0, 50, 5, 45, 135}, {70, 0, 25, 45, 90}}));
    r.commit();

    // issues only: every lot received up to the end, no opening stock
    rows.clear();
    // The empty first date opens the entries window to all earlier lots. Lot 1 then shows its full
    // 100 received less the 25 issued in December, so 75, because the 30 issued in November fall
    // outside the issues window.
    prepareInOutPeriod(q, {QDate(), QDate(2026, 12, 31), QDate(2026, 12, 1), QDate(2026, 12, 31)}, true);
    for (q.execute(); !q.eof(); q.next())
        rows << QList<double>{q.field("INTRARI").asDouble(), q.field("IESIRI").asDouble(), q.field("STOC").asDouble()};
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (QList<QList<double>>{{50, 5, 45}, {100, 25, 75}}));
}

// The reception counts: receptions only, a month or all of them, the name
// matched on its beginning in the letter case typed.
TEST_F(PeriodStockDb, ReceptionCountsPerItem)
{
    // TIPDOC 0 marks a reception. The transfer, lot 7, keeps its 3 and is not counted, so SURUB
    // has 2 receptions with 100 + 50 = 150 pieces over all time.
    exec(QStringLiteral("update INART set TIPDOC = 0 where ID in (1, 2, 3)"));
    const auto counts = [this](const QString& name, const QDate& from, const QDate& to) {
        platform::db::Transaction r(ts.tg.dgest);
        platform::db::Query q(r);
        // Two empty dates ask for all receptions, and an empty name for all items.
        prepareEntryCounts(q, name, from, to);
        QMap<QString, QList<double>> out;
        for (q.execute(); !q.eof(); q.next())
            out.insert(q.field("IDPROD").asString(), {q.field("NRINTRARI").asDouble(), q.field("CANTITATE").asDouble()});
        return out;
    };
    const QDate from(2026, 12, 1), to(2026, 12, 31);
    EXPECT_EQ(counts(QString(), from, to).value(QStringLiteral("SURUB")), (QList<double>{1, 50}));
    EXPECT_EQ(counts(QString(), from, to).value(QStringLiteral("PIULITA")), (QList<double>{1, 20}));
    EXPECT_EQ(counts(QString(), QDate(), QDate()).value(QStringLiteral("SURUB")), (QList<double>{2, 150}));
    EXPECT_EQ(counts(QStringLiteral("Sur"), QDate(), QDate()).keys(), QStringList{QStringLiteral("SURUB")});
    EXPECT_TRUE(counts(QStringLiteral("sur"), QDate(), QDate()).isEmpty());
}

// The two printed reports of the period: values per stock account, and the
// inventory list per account, item and unit price with the counted columns.
TEST_F(PeriodStockDb, ValuationSummaryAndInventoryList)
{
    PeriodStockFilter f;
    f.from = QDate(2026, 12, 1);
    f.to = QDate(2026, 12, 31);
    // Holds the filter by reference, so each change made to f below applies to the next call.
    const auto summary = [&] {
        platform::db::Transaction r(ts.tg.dgest);
        platform::db::Query q(r);
        prepareValuationSummary(q, f);
        QMap<QString, QList<double>> out;
        for (q.execute(); !q.eof(); q.next())
            out.insert(q.field("DENCONT").asString(), {q.field("STOCINIT").asDouble(), q.field("VALINTRARI").asDouble(),
                                                       q.field("VALIES").asDouble(), q.field("STOCFIN").asDouble()});
        return out;
    };
    // Account 371 opens with 70 x 2 = 140, receives 50 x 3 + 15 x 2 = 180 and issues 10 x 2 + 5 x
    // 3 + 15 x 2 = 65, so it closes at 255, the same value as the item report gives.
    EXPECT_EQ(summary().value(QStringLiteral("371")), (QList<double>{140, 180, 65, 255}));
    EXPECT_EQ(summary().value(QStringLiteral("301")), (QList<double>{0, 14, 0, 14}));
    f.gestCont = QStringLiteral("37");
    EXPECT_EQ(summary().keys(), QStringList{QStringLiteral("371")});
    f.option = StockOption::Negativ;
    EXPECT_TRUE(summary().isEmpty());
    // The account filter and the negative option are taken back, as the inventory list uses the
    // same f and would otherwise come out empty.
    f.gestCont.clear();
    f.option = StockOption::FaraConditie;
    f.detail.fill(false);

    // With equal set, the counted quantity is filled in with the stock; without it the column is
    // null, written here as "-". The rows are not sorted in the test, so the order by account,
    // item and price is checked as well.
    const auto list = [&](bool equal) {
        platform::db::Transaction r(ts.tg.dgest);
        platform::db::Query q(r);
        prepareInventoryList(q, f, equal);
        QStringList out;
        for (q.execute(); !q.eof(); q.next())
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(q.field("DENCONT").asString(), q.field("IDPROD").asString())
                       .arg(q.field("PRETUNITAR").asDouble())
                       .arg(q.field("STOC").asDouble())
                       .arg(q.field("VALOARE").asDouble())
                       .arg(q.field("FAPTIC").isNull() ? QStringLiteral("-") : QString::number(q.field("FAPTIC").asDouble()));
        return out;
    };
    // lots of one price merge, across keepers: lot 1 keeps 45 and the transfer 15
    EXPECT_EQ(list(false), (QStringList{"301 PIULITA 1 14 14 -", "371 SURUB 2 60 120 -", "371 SURUB 3 45 135 -"}));
    // every field their printed layouts read is in the rows
    const auto fieldsRead = [this](const char* module, const char* name, const std::function<void(platform::db::Query&)>& prepare) {
        platform::report::Layout layout = platform::report::loadLayout(QString::fromLatin1(module), QString::fromLatin1(name));
        platform::db::Transaction r(ts.tg.dgest);
        platform::db::Query q(r);
        // The query is only prepared, not executed, since the column names are all that is needed.
        prepare(q);
        for (platform::report::Band* b : layout.bands())
            for (const platform::report::Item& it : b->items) {
                // Items without a field read nothing from the query and are passed over.
                if (!it.field.isEmpty()) {
                    EXPECT_GE(q.columnIndex(it.field), 0) << name << ": " << it.field.toStdString();
                }
            }
    };
    fieldsRead("j", "rcentstoc", [&](platform::db::Query& q) { prepareValuationSummary(q, f); });
    fieldsRead("rp1", "rlistainv", [&](platform::db::Query& q) { prepareInventoryList(q, f, false); });
    EXPECT_EQ(list(true).value(1), QStringLiteral("371 SURUB 2 60 120 60"));
    f.detail[Gestionar] = true;
    // Written in small letters and cut short, the name still finds the keeper Magazin, unlike the
    // item name in the reception counts, which minds the letter case. Of the merged 60 pieces only
    // the 15 transferred ones are his.
    f.gestionar = QStringLiteral("mag");
    EXPECT_EQ(list(false), QStringList{"371 SURUB 2 15 30 -"});
}

TEST_F(PeriodStockDb, StocktakingExportUpdatesTheSameRows)
{
    // All eight details start switched off and are set one at a time, which shows the order of the
    // checks: stock account, keeper, unit price. Only the first one that is absent is named.
    std::array<bool, 8> d{};
    EXPECT_EQ(stocktakingRefusal(d), QStringLiteral("Pentru inventariere trebuie bifat gestiunea contabila"));
    d[GestCont] = true;
    EXPECT_EQ(stocktakingRefusal(d), QStringLiteral("Pentru inventariere trebuie bifat gestionarul"));
    d[Gestionar] = true;
    EXPECT_EQ(stocktakingRefusal(d), QStringLiteral("Pentru inventariere trebuie bifat pret unitar"));
    d[PretIntrare] = true;
    EXPECT_TRUE(stocktakingRefusal(d).isEmpty());

    const auto write = [&](const QList<StocktakingLine>& lines, bool barcode) {
        platform::db::Transaction w(ts.tg.dgest);
        writeStocktaking(w, 4, lines, barcode, QStringLiteral("Ion Pop"));
        w.commit();
    };
    // A line holds item, quantity, keeper, account, unit price and lot code. The two lines differ
    // in price, so they become two rows of stocktaking 4.
    write({{QStringLiteral("SURUB"), 60, 1, 371, 2, {}}, {QStringLiteral("SURUB"), 45, 1, 371, 3, {}}}, false);
    // Item, keeper, account and price match the first row, so its quantity goes from 60 to 58 and
    // the count stays at 2.
    write({{QStringLiteral("SURUB"), 58, 1, 371, 2, {}}}, false);   // run again: the same row
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from INVENTARNEW where IDINVENTAR = 4")), QStringLiteral("2"));
    EXPECT_EQ(num(QStringLiteral("select STOCSCRIPTIC from INVENTARNEW where PRETUNITAR = 2")), 58);
    EXPECT_EQ(scalar(QStringLiteral("select OPERATOR from INVENTARNEW where PRETUNITAR = 2")), QStringLiteral("Ion Pop"));
    // by lot code, lines of one price stay apart
    write({{QStringLiteral("SURUB"), 45, 1, 371, 2, QStringLiteral("L1")}, {QStringLiteral("SURUB"), 15, 1, 371, 2, QStringLiteral("L7")}},
          true);
    // The lines with lot codes L1 and L7 share item, keeper, account and price with a row written
    // before, yet each gets a row of its own: 2 + 2 = 4.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from INVENTARNEW where IDINVENTAR = 4")), QStringLiteral("4"));
}

TEST_F(PeriodStockDb, RecordedPriceChangesRepriceTheMonthsLots)
{
    exec(QStringLiteral("insert into PRETURIMODIFICATE (IDINDEX, DATA, PRETNOU) values (2, '2026-12-10', 3.5)"));
    exec(QStringLiteral("insert into PRETURIMODIFICATE (IDINDEX, DATA, PRETNOU) values (2, '2026-12-20', 4)"));
    exec(QStringLiteral("insert into PRETURIMODIFICATE (IDINDEX, DATA, PRETNOU) values (3, '2026-11-30', 9)"));
    platform::db::Transaction w(ts.tg.dgest);
    // The result counts the changes applied and not the lots, so the two changes of lot 2 give 2.
    // They have to be applied in the order of their dates, first 3.5 and then 4, for the later
    // price to remain.
    EXPECT_EQ(applyRecordedPriceChanges(w, QDate(2026, 12, 1), QDate(2026, 12, 31)), 2);
    w.commit();
    EXPECT_EQ(num(QStringLiteral("select PRETUNITAR from INART where ID = 2")), 4);   // the later change wins
    EXPECT_EQ(num(QStringLiteral("select PRETUNITAR from INART where ID = 3")), 1);   // another month's change
}

// The consumption per production order: issues to the order by month at their
// cost, reservations left out, beside the order's last handover.
TEST_F(PeriodStockDb, ConsumptionByOrderAndMonth)
{
    exec(QStringLiteral("insert into LUCRARIPRODUCTIE (IDLUCRARE, DENUMIRE) values (5, 'Hala')"));
    exec(QStringLiteral("insert into COMENZI (IDCOMANDA, CODBARE, IDPROD, IDLUCRARE, DESTCOM, CANTPROP) "
                        "values (70, 'P70', 'SURUB', 5, 'Stoc', 10)"));
    exec(QStringLiteral("insert into POSTCALCUL (IDCOMANDA, DATAF) values (70, '2026-12-28')"));
    // Issue 4 is the reservation, linked to the order on purpose to show that it adds nothing.
    // Issue 7, the transfer, gets no order and stays out of the sums too.
    exec(QStringLiteral("update OUTART set IDCOMANDA = 70 where ID in (1, 2, 3, 4)"));
    exec(QStringLiteral("update OUTART set IDCOMANDA = 71 where ID = 5"));   // no such order
    // Two lots made for the order, handed over on 15 and 22 December. The report shows the later
    // date, and shows it in the November row as well, because it belongs to the order and not to
    // the month.
    accountLot(20, QStringLiteral("SURUB"), 3, 9, 371, QStringLiteral("2026-12-15"));
    accountLot(21, QStringLiteral("SURUB"), 2, 9, 371, QStringLiteral("2026-12-22"));
    exec(QStringLiteral("update INART set IDCOMPRODUCTIE = 70 where ID in (20, 21)"));

    platform::db::Transaction r(ts.tg.dgest);
    platform::db::Query q(r);
    prepareConsumptionByOrder(q);
    QStringList rows;
    // Each row is one order in one month, written out as a single text so that all the columns are
    // compared at once.
    for (q.execute(); !q.eof(); q.next())
        rows << QStringLiteral("%1 %2/%3 %4 %5 %6 %7 %8")
                    .arg(q.field("CODBARE").asString())
                    .arg(q.field("LUNA").asInt())
                    .arg(q.field("ANUL").asInt())
                    .arg(q.field("VALCONSUM").asDouble())
                    .arg(q.field("DATAULTIMEIPREDARI").asDate().toString(Qt::ISODate), q.field("LUCRARE").asString(),
                         q.field("DATAF").asDate().toString(Qt::ISODate), q.field("DESTCOM").asString());
    std::sort(rows.begin(), rows.end());
    // November: 30 x 2; December: 10 x 2 + 5 x 3 (the reservation of 7 consumes nothing)
    EXPECT_EQ(rows, (QStringList{"P70 11/2026 60 2026-12-22 Hala 2026-12-28 Stoc", "P70 12/2026 35 2026-12-22 Hala 2026-12-28 Stoc"}));
}

} // namespace

} // namespace stock::test
