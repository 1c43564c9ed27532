// The stock picker's listing against a hand-written query of the available
// stock, and the stock card's opening and running stock.

#include "stock/lot_maintenance.h"
#include "stock/stock_card.h"
#include "stock/stock_listing.h"
#include "stock/tests/stock_fixture.h"
#include "stock/work_rows.h"

namespace stock::test {

// Turns the picker's query and a hand-written one into the same map of lot id to remaining
// quantity, so the two can be compared whatever their row order.
class StockListingDb : public StockFixture {
protected:
    QMap<int, double> rows(platform::db::Query& q)
    {
        QMap<int, double> out;
        for (q.execute(); !q.eof(); q.next())
            out.insert(q["ID"].asInt(), q["RAMAS"].asDouble());
        return out;
    }
    // Opens its own transaction on each call, so changes a test makes in another transaction must
    // be committed before they show here.
    QMap<int, double> listed(const StockListRequest& r)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        prepareStockList(q, r);
        return rows(q);
    }
};

// Lot 1 keeps 10 - 3 = 7, and lot 2 is used up. Lot 3 loses 1 to a reservation and 2 to a work
// row, which leaves 5. Lot 4 lies in the other warehouse and lot 5 is blocked.
TEST_F(StockListingDb, ListingEqualsTheAvailableStock)
{
    lot(1, QStringLiteral("SURUB"), 10);
    lot(2, QStringLiteral("SURUB"), 5);
    lot(3, QStringLiteral("PIULITA"), 8);
    lot(4, QStringLiteral("PIULITA"), 8, 2);
    lot(5, QStringLiteral("SURUB"), 4);
    issue(1, 1, 3);
    issue(2, 2, 5);
    issue(3, 3, 1, 101, 1);
    {
        platform::db::Transaction tr(ts.tg.dgest);
        registerWorkKey(tr, QStringLiteral("ALT"), 0);
        // Holds 2 units of lot 3 under the key ALT, while the listing asks as EU: quantities held
        // under another key are not on offer.
        insertWorkRow(tr, WorkRow{QStringLiteral("ALT"), QStringLiteral("PIULITA"), 2, {}, 0, 3, 1}, drawWorkRowId(tr));
        tr.commit();
    }
    exec(QStringLiteral("update INART set BLOCAT = 1 where ID = 5"));

    platform::db::Transaction tr(ts.tg.dgest);
    platform::db::Query hand(tr);
    // The work rows are summed in a subquery, since joining them next to OUTART would repeat rows
    // and inflate both sums. The coalesce calls matter for lots without issues or work rows: a
    // null sum would make the remainder null and drop the lot.
    hand.setRawSql(QStringLiteral(
        "select i.ID, i.CANTITATE - coalesce(sum(o.CANTITATE), 0) - coalesce((select sum(e.CANTITATE) from IESTMP e "
        "where e.ID = i.ID), 0) as RAMAS from INART i left join OUTART o on o.IDINDEX = i.ID "
        "where i.IDGESTIONAR = 1 and i.BLOCAT = 0 group by i.ID, i.CANTITATE "
        "having i.CANTITATE - coalesce(sum(o.CANTITATE), 0) - coalesce((select sum(e.CANTITATE) from IESTMP e "
        "where e.ID = i.ID), 0) > 0"));
    const QMap<int, double> expected = rows(hand);
    // Pins the hand-written query to known numbers first, so the comparison below cannot pass on
    // two equally wrong or empty results.
    EXPECT_EQ(expected, (QMap<int, double>{{1, 7}, {3, 5}}));

    StockListRequest r;
    r.mode = 3;
    r.warehouse = 1;
    r.docTmp = QStringLiteral("EU");
    r.text = QString();
    EXPECT_EQ(listed(r), expected);

    // prefix search, any case, on the chosen column
    r.searchColumn = QStringLiteral("DENUMIRE");
    r.text = QStringLiteral("  piu");
    EXPECT_EQ(listed(r), (QMap<int, double>{{3, 5}}));
    r.searchColumn = QStringLiteral("IDPROD");
    // Lots 2 and 5 are SURUB too, but the search does not bring back a used-up or blocked lot.
    r.text = QStringLiteral("s");
    EXPECT_EQ(listed(r), (QMap<int, double>{{1, 7}}));
    // no warehouse: every warehouse
    r.warehouse = 0;
    r.text = QStringLiteral("p");
    EXPECT_EQ(listed(r), (QMap<int, double>{{3, 5}, {4, 8}}));
    // mode 22: one item only
    r.mode = 22;
    // The request is carried over with warehouse 0, so lot 4 from the second warehouse is still
    // listed.
    r.itemCode = QStringLiteral("PIULITA");
    r.text.clear();
    EXPECT_EQ(listed(r), (QMap<int, double>{{3, 5}, {4, 8}}));
}

TEST_F(StockListingDb, BlockingTakesALotOutOfThePicker)
{
    lot(1, QStringLiteral("SURUB"), 10);
    StockListRequest r;
    r.warehouse = 1;
    ASSERT_EQ(listed(r).keys(), (QList<int>{1}));
    platform::db::Transaction tr(ts.tg.dgest);
    setLotBlocked(tr, 1, true, QStringLiteral("Ion Pop"));
    // Without this commit the listing, which reads through another transaction, would still show
    // the lot.
    tr.commit();
    EXPECT_TRUE(listed(r).isEmpty());
    setLotBlocked(tr, 1, false, QStringLiteral("Ion Pop"));
    tr.commit();
    EXPECT_EQ(listed(r).keys(), (QList<int>{1}));
    // Unblocking records who did it on the lot itself.
    EXPECT_EQ(scalar(QStringLiteral("select OPER_DEBLOC from INART where ID = 1")).trimmed(), QStringLiteral("Ion Pop"));
}

// The November movements become the opening stock, 10 - 4 = 6. The December ones then run over
// both warehouses: 6 + 5 = 11, 11 - 8 = 3, 3 - 1 = 2.
TEST_F(StockListingDb, StockCardRunsFromTheOpeningStock)
{
    lot(1, QStringLiteral("SURUB"), 10, 1, QStringLiteral("2026-11-10"), 2);
    lot(2, QStringLiteral("SURUB"), 5, 2, QStringLiteral("2026-12-02"), 3);
    issue(1, 1, 4, 100, 0, QStringLiteral("2026-11-20"));
    issue(2, 1, 8, 101, 0, QStringLiteral("2026-12-10"));
    issue(3, 2, 1, 102, 1, QStringLiteral("2026-12-11"));   // a reservation shows as an issue
    platform::db::Transaction w(ts.tg.dgest);
    // An error reported through the callback fails the test with its message. The rows are read
    // below through a second transaction before w.commit() is reached, so the build has to leave
    // them committed.
    buildStockCard(w, QStringLiteral("CARD"), QStringLiteral("SURUB"), [](const std::exception& e) { FAIL() << e.what(); });
    platform::db::Transaction r(ts.tg.dgest);
    StockCardFilter f{QDate(2026, 12, 1), QDate(2026, 12, 31), true, {}, {}};
    QList<StockCardLine> card = readStockCard(r, QStringLiteral("CARD"), f);
    ASSERT_EQ(card.size(), 4);
    EXPECT_TRUE(card[0].opening);
    EXPECT_DOUBLE_EQ(card[0].stoc, 6);
    EXPECT_DOUBLE_EQ(card[1].stoc, 11);
    EXPECT_DOUBLE_EQ(card[2].stoc, 3);
    EXPECT_DOUBLE_EQ(card[3].stoc, 2);
    // one warehouse: the other's lines drop out and no opening line is made from nothing
    f.warehouse = QStringLiteral(" Magazin ");
    card = readStockCard(r, QStringLiteral("CARD"), f);
    // Magazin has only the receipt of 5 and the reservation of 1, both in December, so the running
    // stock ends at 4. The warehouse name is matched without its padding.
    ASSERT_EQ(card.size(), 2);
    EXPECT_FALSE(card[0].opening);
    EXPECT_DOUBLE_EQ(card[1].stoc, 4);
    deleteStockCard(w, QStringLiteral("CARD"));
    w.commit();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from FISAMAG")).toInt(), 0);
}

} // namespace stock::test
