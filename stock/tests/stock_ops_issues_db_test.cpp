// Consumption rows of a lot deleted, re-allocated to the oldest lots of the
// same lot code or item, and the stock of a lot code or item.

#include "stock/stock_ops_issues.h"
#include "stock/tests/stock_fixture.h"

namespace stock::test {

// Sets up one consumption of 10 units on the newest of three lots, so that moving it to the oldest
// lots changes which lots are drawn on and how many rows are written.
class StockOpsIssuesDb : public StockFixture {
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        // oldest first: 4, 3 and 5 units of SURUB under two lot codes, one lot elsewhere
        lot(1, QStringLiteral("SURUB"), 4, 1, QStringLiteral("2026-10-01"));
        lot(2, QStringLiteral("SURUB"), 3, 1, QStringLiteral("2026-10-02"));
        // Of the 15 received, the consumption below takes 10, which leaves the 5 units counted
        // above.
        lot(3, QStringLiteral("SURUB"), 15, 1, QStringLiteral("2026-10-03"));
        // The oldest lot of all, with plenty of stock but in the other warehouse. A re-allocation
        // that ignored the warehouse would draw on it first.
        lot(4, QStringLiteral("SURUB"), 50, 2, QStringLiteral("2026-09-01"));
        // Must come before the issue, which copies the lot code into its own row.
        exec(QStringLiteral("update INART set CODBARE = 'LOT-A' where ID in (1, 2, 3)"));
        issue(1, 3, 10, 700);   // the consumption to re-allocate
        // Gives the issue a document number, order and work of its own, so the tests can see that
        // the new rows carry them over.
        exec(QStringLiteral("update OUTART set NRDOC = 'BC 7', IDCOMANDA = 5, IDLUCRARE = 6, DENLUCRARE = 'Hala' "
                            "where ID = 1"));
        // Keeps new ids clear of the hand-set ones and above them, so ordering by ID follows the
        // order of writing.
        exec(QStringLiteral("set generator OUTARTG to 100"));
    }
    std::optional<double> stockOf(bool byLot, const QString& code, int warehouse)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        return codeStock(tr, byLot, code, warehouse);
    }
    // Writes each issue of the document as one colon-separated group, starting with lot and
    // quantity, so a single comparison covers the rows, their order and the copied fields.
    QString issuesOfDoc(int doc)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select IDINDEX, CANTITATE, OBS, NRDOC, IDCOMANDA, IDLUCRARE, DENLUCRARE, TIPDOC "
                                "from OUTART where IDDOC = :D order by ID"));
        q.set("D", doc);
        QStringList out;
        for (q.execute(); !q.eof(); q.next())
            out << QStringLiteral("%1:%2:%3:%4:%5:%6:%7:%8")
                       .arg(q.field(0).asInt())
                       .arg(q.field(1).asDouble())
                       .arg(q.field(2).asString(), q.field(3).asString())
                       .arg(q.field(4).asInt())
                       .arg(q.field(5).asInt())
                       .arg(q.field(6).asString())
                       .arg(q.field(7).asInt());
        return out.join(u' ');
    }
    // The row is read before the deletion because the new issues are built from it afterwards. The
    // check also runs first, so a refused issue is left in place. The fatal assertions end only
    // this helper, not the calling test.
    void reallocate(int issueId, bool byLot)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        const std::optional<IssueRow> row = readIssue(tr, issueId);
        ASSERT_TRUE(row);
        ASSERT_TRUE(reallocatable(tr, *row, byLot));
        deleteIssue(tr, issueId);
        tr.commit();
        reissueFromOldestLots(tr, *row, byLot);
        tr.commit();
    }
};

TEST_F(StockOpsIssuesDb, CodeStock)
{
    // 4 + 3 + 5 = 12; the 50 units in warehouse 2 are not counted.
    EXPECT_EQ(stockOf(true, QStringLiteral("LOT-A"), 1), 12.0);
    EXPECT_EQ(stockOf(false, QStringLiteral("SURUB"), 1), 12.0);
    // A lot code unknown in the warehouse gives no value, which is not the same as a stock of 0.
    EXPECT_EQ(stockOf(true, QStringLiteral("LOT-A"), 2), std::nullopt);
    issue(2, 4, 50);
    EXPECT_EQ(stockOf(false, QStringLiteral("SURUB"), 2), std::nullopt);   // an item counts only with stock
}

TEST_F(StockOpsIssuesDb, ReallocationTakesTheOldestLotsFirst)
{
    reallocate(1, true);
    // The deletion first returns the 10 units to lot 3. They are then taken as 4 from lot 1, 3
    // from lot 2 and the last 3 from lot 3 again.
    EXPECT_EQ(issuesOfDoc(700), QStringLiteral("1:4:Realocat:BC 7:5:6:Hala:4 2:3:Realocat:BC 7:5:6:Hala:4 "
                                               "3:3:Realocat:BC 7:5:6:Hala:4"));
    // The deleted issue is kept in OUTARTOLD with its full quantity.
    EXPECT_EQ(scalar(QStringLiteral("select CANTITATE from OUTARTOLD where ID = 1")).toDouble(), 10);
}

TEST_F(StockOpsIssuesDb, WhatIsNotReallocated)
{
    platform::db::Transaction tr(ts.tg.dgest);
    IssueRow row = *readIssue(tr, 1);
    row.quantity = 13;   // more than the lot code holds
    EXPECT_FALSE(reallocatable(tr, row, true));
    // Back to a quantity that fits, so the refusal below can come only from the document type.
    row.quantity = 10;
    row.tipdocsir = QStringLiteral("Factura");
    EXPECT_FALSE(reallocatable(tr, row, false));
}

TEST_F(StockOpsIssuesDb, RunningOutWritesTheRestOnTheLastLot)
{
    platform::db::Transaction tr(ts.tg.dgest);
    IssueRow row = *readIssue(tr, 1);
    deleteIssue(tr, 1);
    // Once the issue is deleted the warehouse holds 4 + 3 + 15 = 22 units, 8 short of 30. The last
    // lot takes its 15 and the missing 8, which makes 23, and the 50 units in warehouse 2 stay
    // untouched.
    row.quantity = 30;
    reissueFromOldestLots(tr, row, false);
    tr.commit();
    EXPECT_EQ(issuesOfDoc(700), QStringLiteral("1:4:Realocat:BC 7:5:6:Hala:4 2:3:Realocat:BC 7:5:6:Hala:4 "
                                               "3:23:Realocat:BC 7:5:6:Hala:4"));
}

} // namespace stock::test
