// Work rows across connections: the last unit, a reopened document and the
// rows of a window whose connection is gone.

#include "stock/tests/stock_fixture.h"
#include "stock/lot_issue_totals.h"
#include "stock/work_rows.h"

namespace stock::test {

class WorkRowsDb : public StockFixture {
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        other.setPath(path);
        other.open();
        lot(1, QStringLiteral("SURUB"), 10);
    }
    // Registers the key and writes one row in its own transaction on `db`.
    static void take(platform::db::Database& db, const QString& key, double qty, int doc = 0)
    {
        platform::db::Transaction tr(db);
        registerWorkKey(tr, key, doc);
        insertWorkRow(tr, WorkRow{key, QStringLiteral("SURUB"), qty, QStringLiteral("L1"), 0, 1, 1}, drawWorkRowId(tr));
        tr.commit();
    }
    static bool refusedForStock(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what()).contains(QStringLiteral("STOC_INSUFICIENT"));
        }
        return false;
    }

    platform::db::Database other;
};

TEST_F(WorkRowsDb, TheLastUnitGoesOnce)
{
    take(ts.tg.dgest, QStringLiteral("A"), 9);
    EXPECT_TRUE(refusedForStock([&] { take(other, QStringLiteral("B"), 2); }));
    take(other, QStringLiteral("B"), 1);
    EXPECT_TRUE(refusedForStock([&] { take(ts.tg.dgest, QStringLiteral("A"), 1); }));
    // returns and zero lines are never refused
    EXPECT_NO_THROW(take(other, QStringLiteral("B"), -3));
    EXPECT_EQ(scalar(QStringLiteral("select sum(CANTITATE) from IESTMP where ID = 1")).toDouble(), 7);
}

TEST_F(WorkRowsDb, TwoConnectionsAtOnce)
{
    // A holds the last units uncommitted: B is refused at once, nothing is taken twice
    platform::db::Transaction a(ts.tg.dgest);
    registerWorkKey(a, QStringLiteral("A"), 0);
    insertWorkRow(a, WorkRow{QStringLiteral("A"), QStringLiteral("SURUB"), 10, {}, 0, 1, 1}, drawWorkRowId(a));
    EXPECT_TRUE(refusedForStock([&] { take(other, QStringLiteral("B"), 1); }));
    a.commit();
    EXPECT_TRUE(refusedForStock([&] { take(other, QStringLiteral("B"), 1); }));
    EXPECT_EQ(scalar(QStringLiteral("select sum(CANTITATE) from IESTMP")).toDouble(), 10);
}

TEST_F(WorkRowsDb, TwoSavesOfOneLotAtOnceBothCount)
{
    // two cashiers selling from one lot: neither save waits for or fails on the other
    platform::db::Transaction a(ts.tg.dgest);
    platform::db::Query q(a);
    q.setRawSql(QStringLiteral("insert into OUTART (ID, IDINDEX, TIPIESIRE, CANTITATE) values (1, 1, 0, 3)"));
    q.execute();
    exec(other, QStringLiteral("insert into OUTART (ID, IDINDEX, TIPIESIRE, CANTITATE) values (2, 1, 0, 4)"));
    // a fold meanwhile leaves the save it cannot see yet as it is
    foldLotIssueTotals(other);
    a.commit();
    EXPECT_EQ(available(other, 1, QStringLiteral("B")), (QMap<int, double>{{1, 3}}));
    foldLotIssueTotals(other);
    EXPECT_EQ(available(other, 1, QStringLiteral("B")), (QMap<int, double>{{1, 3}}));
}

TEST_F(WorkRowsDb, AReopenedDocumentCountsItsIssuesOnce)
{
    issue(1, 1, 6, 500);
    // document 500 reopens and re-inserts its saved issue as a work row
    take(ts.tg.dgest, QStringLiteral("DOC500"), 6, 500);
    EXPECT_EQ(available(other, 1, QStringLiteral("B")), (QMap<int, double>{{1, 4}}));
    // it sees its own issue given back and its work row taken
    EXPECT_EQ(available(1, QStringLiteral("DOC500"), 500), (QMap<int, double>{{1, 4}}));
    // growing the line takes from what is left, no more
    take(ts.tg.dgest, QStringLiteral("DOC500"), 3, 500);
    EXPECT_EQ(available(other, 1, QStringLiteral("B")), (QMap<int, double>{{1, 1}}));
    EXPECT_TRUE(refusedForStock([&] { take(other, QStringLiteral("B"), 2); }));
    take(other, QStringLiteral("B"), 1);
}

TEST_F(WorkRowsDb, RowsOfAGoneConnectionStopCounting)
{
    {
        platform::db::Database crashed(path);
        crashed.open();
        take(crashed, QStringLiteral("C"), 8);
        EXPECT_EQ(available(1, QStringLiteral("A")), (QMap<int, double>{{1, 2}}));
        crashed.close();
    }
    // a later connection's monitoring snapshot no longer holds C's attachment
    platform::db::Database later(path);
    later.open();
    EXPECT_EQ(available(later, 1, QStringLiteral("A")), (QMap<int, double>{{1, 10}}));
    take(later, QStringLiteral("A"), 10);
    {
        platform::db::Transaction tr(later);
        deleteWorkRows(tr, QStringLiteral("A"));
        tr.commit();
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from IESTMP")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from IESTMPCHEI")).toInt(), 0);
}

} // namespace stock::test
