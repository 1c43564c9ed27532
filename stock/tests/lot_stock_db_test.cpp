// How much of a lot is left and available, from receipts, issues,
// reservations, returns, dismantling and the documents' work rows.

#include "stock/lot_issue_totals.h"
#include "stock/tests/stock_fixture.h"
#include "stock/work_rows.h"

#include <functional>

namespace stock::test {

namespace {

// Checks a lot's stock figures from two sides: what is offered to a new document and what the
// stock interrogation reports. Tests set up lots, issues, reservations and work rows, then compare
// both. IESIRILOT keeps running totals of the issues, and folding merges its rows per lot, so
// figures are taken before and after a fold and must not move. Each helper uses its own
// transaction and commits what it writes, which makes the data visible to the next step.
struct Row {
    double intrari, iesiri, rezervat;
};

} // namespace

// The helpers are public because the setup functions below call workRow through a LotStockDb
// reference, and a test class derived from this one may not reach protected members that way.
class LotStockDb : public StockFixture {
public:
    // Results are keyed by lot id, so keys() comes back sorted whatever order the procedure
    // returns. With stocPoz 1 lots with nothing left are dropped; with arhivate 1 archived lots
    // are included.
    QMap<int, Row> interrogation(int stocPoz = 0, int arhivate = 0)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select ID, INTRARI, IESIRI, REZERVAT from INTEROGARESTOCURINEW1(:P, :A)"));
        q.set("P", stocPoz).set("A", arhivate);
        QMap<int, Row> out;
        for (q.execute(); !q.eof(); q.next())
            out.insert(q.field(0).asInt(), {q.field(1).asDouble(), q.field(2).asDouble(), q.field(3).asDouble()});
        return out;
    }
    void workRow(const QString& key, int lotId, double qty, int doc = 0)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        // The key is registered before the row that uses it, in the same transaction, so both
        // appear together.
        registerWorkKey(tr, key, doc);
        insertWorkRow(tr, WorkRow{key, QStringLiteral("SURUB"), qty, QString(), 0, lotId, 1}, drawWorkRowId(tr));
        tr.commit();
    }
};

TEST_F(LotStockDb, LotArithmetic)
{
    struct Case {
        const char* name;
        std::function<void(LotStockDb&)> setup;
        QMap<int, double> offered;      // RAMAS per lot offered to a new document
        Row lot1;                       // lot 1 in the stock interrogation
    };
    // In the issues case 10 - 3 - 2.5 leaves 4.5. A lot at zero, below zero or blocked is missing
    // from the offer, yet the interrogation still shows its figures. Another document's work row
    // of 3 counts as reserved, so 7 are offered.
    const QList<Case> cases = {
        {"receipt only", [](LotStockDb&) {}, {{1, 10}}, {10, 0, 0}},
        {"issues", [](LotStockDb& t) { t.issue(1, 1, 3); t.issue(2, 1, 2.5); }, {{1, 4.5}}, {10, 5.5, 0}},
        {"reservation", [](LotStockDb& t) { t.issue(1, 1, 4, 100, 1); }, {{1, 6}}, {10, 0, 4}},
        {"issued out", [](LotStockDb& t) { t.issue(1, 1, 10); }, {}, {10, 10, 0}},
        {"negative lot stays negative", [](LotStockDb& t) { t.issue(1, 1, 12); }, {}, {10, 12, 0}},
        {"another document's work row", [](LotStockDb& t) { t.workRow(QStringLiteral("A"), 1, 3); }, {{1, 7}},
         {10, 0, 3}},
        {"a pending return frees nothing for others", [](LotStockDb& t) {
             t.issue(1, 1, 6);
             // A negative work row is a return not yet saved. It must not raise the offer: 10 - 6
             // stays 4 rather than becoming 6.
             t.workRow(QStringLiteral("A"), 1, -2);
         }, {{1, 4}}, {10, 6, 0}},
        {"return lot from an issue", [](LotStockDb& t) {
             t.issue(1, 1, 6);
             // The returned pieces come back as a lot of their own that points to lot 1, so lot 1
             // stays at 4 and lot 2 offers the 2.
             t.exec(QStringLiteral("insert into INART (ID, IDPROD, IDINDEX, CANTITATE, IDGESTIONAR, DATA) "
                                   "values (2, 'SURUB', 1, 2, 1, '2026-12-06')"));
         }, {{1, 4}, {2, 2}}, {10, 6, 0}},
        {"dismantling: issue and component lot", [](LotStockDb& t) {
             t.issue(1, 1, 1, 300);
             t.exec(QStringLiteral("insert into INART (ID, IDPROD, IDINDEX, CANTITATE, IDGESTIONAR, DATA, TIPDOC) "
                                   "values (2, 'PIULITA', 1, 4, 1, '2026-12-06', 5)"));
         }, {{1, 9}, {2, 4}}, {10, 1, 0}},
        {"blocked lot", [](LotStockDb& t) { t.exec(QStringLiteral("update INART set BLOCAT = 1 where ID = 1")); }, {},
         {10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so it is emptied before each. Issues go before lots,
        // because a lot that still has issues cannot be deleted.
        exec(QStringLiteral("delete from IESTMP"));
        exec(QStringLiteral("delete from IESTMPCHEI"));
        exec(QStringLiteral("delete from OUTART"));
        exec(QStringLiteral("delete from INART"));
        lot(1, QStringLiteral("SURUB"), 10);
        c.setup(*this);
        // NOU is a key that none of the cases uses, so the work rows of A are seen as another
        // document's.
        EXPECT_EQ(available(1, QStringLiteral("NOU")), c.offered);
        foldLotIssueTotals(ts.tg.dgest);
        EXPECT_EQ(available(1, QStringLiteral("NOU")), c.offered) << "after the fold";
        // If lot 1 were missing, value(1) would give a row of zeros, and the check of the 10
        // received would fail.
        const Row r = interrogation().value(1);
        EXPECT_DOUBLE_EQ(r.intrari, c.lot1.intrari);
        EXPECT_DOUBLE_EQ(r.iesiri, c.lot1.iesiri);
        EXPECT_DOUBLE_EQ(r.rezervat, c.lot1.rezervat);
    }
}

TEST_F(LotStockDb, InterrogationFlags)
{
    lot(1, QStringLiteral("SURUB"), 10);
    lot(2, QStringLiteral("SURUB"), 5);
    lot(3, QStringLiteral("SURUB"), 5);
    issue(1, 2, 5);
    exec(QStringLiteral("update INART set ARHIVAT = 1 where ID = 3"));
    // Lot 2 is issued in full and lot 3 is archived, so each flag accounts for one of the lots
    // that come and go in these three lines.
    EXPECT_EQ(interrogation(1, 0).keys(), (QList<int>{1}));
    EXPECT_EQ(interrogation(0, 0).keys(), (QList<int>{1, 2}));
    EXPECT_EQ(interrogation(0, 1).keys(), (QList<int>{1, 2, 3}));
}

TEST_F(LotStockDb, OwnWorkRowsAndOldestFirst)
{
    lot(1, QStringLiteral("SURUB"), 10, 1, QStringLiteral("2026-12-03"));
    lot(2, QStringLiteral("SURUB"), 10, 1, QStringLiteral("2026-11-01"));
    lot(3, QStringLiteral("SURUB"), 10, 2);
    workRow(QStringLiteral("K"), 1, 4);
    // the caller's own rows count against what it is offered, as the others' do
    EXPECT_EQ(available(1, QStringLiteral("K")), (QMap<int, double>{{1, 6}, {2, 10}}));
    // Warehouse 0 stands for all of them, which brings in lot 3 from warehouse 2.
    EXPECT_EQ(available(0, QStringLiteral("X")), (QMap<int, double>{{1, 6}, {2, 10}, {3, 10}}));
    platform::db::Transaction tr(ts.tg.dgest);
    platform::db::Query q(tr);
    // The order is read straight from the procedure, because the map returned by available sorts
    // by id and would hide it. Lot 2 is from November and must come before lot 1 from December.
    q.setRawSql(QStringLiteral("select ID from STOCGESTIONAR(1, 'K', 0)"));
    QList<int> order;
    for (q.execute(); !q.eof(); q.next())
        order << q.field(0).asInt();
    EXPECT_EQ(order, (QList<int>{2, 1}));
}

TEST_F(LotStockDb, IssueCopyKeepsEveryColumn)
{
    auto columns = [this](const char* table) {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        // System tables pad names with spaces, hence the trim. The order by position matters
        // because the copy below matches columns by position.
        q.setSql(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T "
                                "order by RDB$FIELD_POSITION"));
        q.set("T", QString::fromLatin1(table));
        QStringList out;
        for (q.execute(); !q.eof(); q.next())
            out << q.field(0).asString();
        return out;
    };
    // Two unknown tables would give two empty lists that compare equal, so the first list must
    // have something in it.
    EXPECT_FALSE(columns("OUTART").isEmpty());
    EXPECT_EQ(columns("OUTART"), columns("OUTARTOLD"));
    lot(1, QStringLiteral("SURUB"), 10);
    issue(1, 1, 3);
    exec(QStringLiteral("insert into OUTARTOLD select * from OUTART where ID = 1"));
    EXPECT_EQ(scalar(QStringLiteral("select CANTITATE from OUTARTOLD where ID = 1")).toDouble(), 3);
}

TEST_F(LotStockDb, IssueTotalsFollowEveryChangeAndFoldToOneRow)
{
    for (int id = 1; id <= 4; ++id)
        lot(id, QStringLiteral("SURUB"), 10);
    // Counts the lots whose issued or reserved sum in OUTART differs from the running totals in
    // IESIRILOT. TIPIESIRE 1 is a reservation and other values are issues; the coalesce makes a
    // lot without rows count as 0 on both sides.
    auto mismatches = [this] {
        return scalar(QStringLiteral(
                          "select count(*) from INART i where "
                          "(select coalesce(sum(iif(TIPIESIRE = 1, 0, CANTITATE)), 0) from OUTART o where o.IDINDEX = i.ID) "
                          "<> (select coalesce(sum(IESIT), 0) from IESIRILOT t where t.IDINDEX = i.ID) or "
                          "(select coalesce(sum(iif(TIPIESIRE = 1, CANTITATE, 0)), 0) from OUTART o where o.IDINDEX = i.ID) "
                          "<> (select coalesce(sum(REZERVAT), 0) from IESIRILOT t where t.IDINDEX = i.ID)"))
            .toInt();
    };
    issue(1, 1, 3);
    issue(2, 1, 2);
    issue(3, 2, 4);
    issue(4, 3, 1, 100, 1);
    issue(5, 4, 5);
    exec(QStringLiteral("update OUTART set CANTITATE = 2.5 where ID = 1"));   // quantity changed
    exec(QStringLiteral("update OUTART set IDINDEX = 3 where ID = 3"));       // moved to another lot
    exec(QStringLiteral("update OUTART set TIPIESIRE = 0 where ID = 4"));     // reservation turned issue
    exec(QStringLiteral("update OUTART set OBS = 'x' where ID = 2"));         // no figure changed
    exec(QStringLiteral("delete from OUTART where ID = 5"));                  // lot 4 back to full
    EXPECT_EQ(mismatches(), 0);
    const QMap<int, double> before = available(1, QStringLiteral("NOU"));
    // Lot 1 has given out 2.5 + 2 = 4.5. Lot 3 took over the 4 from lot 2 and has 1 of its own, so
    // 5 remain. Lots 2 and 4 are full again.
    EXPECT_EQ(before, (QMap<int, double>{{1, 5.5}, {2, 10}, {3, 5}, {4, 10}}));

    // The result is the number of lots folded. Lots 2 and 4 count too, since their additions and
    // removals left rows that cancel out.
    EXPECT_EQ(foldLotIssueTotals(ts.tg.dgest), 4);
    EXPECT_EQ(mismatches(), 0);
    EXPECT_EQ(available(1, QStringLiteral("NOU")), before);
    // one row per lot that still gave something out; lots that cancel out keep none
    EXPECT_EQ(scalar(QStringLiteral("select list(IDINDEX || ':' || (select count(*) from IESIRILOT b where b.IDINDEX = a.IDINDEX)) "
                                    "from (select distinct IDINDEX from IESIRILOT order by 1) a")),
              QStringLiteral("1:1,3:1"));
    // a later issue is folded into the lot's row, nothing else is touched
    issue(6, 1, 1);
    // Only lot 1 has a new row to fold. The second call finds nothing to do and returns 0, so
    // repeating the fold is harmless.
    EXPECT_EQ(foldLotIssueTotals(ts.tg.dgest), 1);
    EXPECT_EQ(foldLotIssueTotals(ts.tg.dgest), 0);
    EXPECT_EQ(mismatches(), 0);
    EXPECT_EQ(available(1, QStringLiteral("NOU")).value(1), 4.5);
}

TEST_F(LotStockDb, ALotWithIssuesCannotBeDeleted)
{
    lot(1, QStringLiteral("SURUB"), 10);
    lot(2, QStringLiteral("SURUB"), 10);
    issue(1, 1, 3);
    EXPECT_ANY_THROW(exec(QStringLiteral("delete from INART where ID = 1")));
    workRow(QStringLiteral("K"), 2, 3);
    // work rows do not hold a lot: deleted meanwhile, its rows count against nothing
    exec(QStringLiteral("delete from INART where ID = 2"));
    // A work row can even be added for a lot that no longer exists; no constraint ties it to
    // INART.
    EXPECT_NO_THROW(workRow(QStringLiteral("K"), 2, 3));
}

} // namespace stock::test
