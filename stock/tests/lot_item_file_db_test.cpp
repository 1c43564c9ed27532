// A lot's code made its item's fixed lot code, and its unit cost the item's
// standard cost with the earlier prices kept in the history.

#include "stock/lot_item_file.h"
#include "stock/tests/stock_fixture.h"

namespace stock::test {

// Checks how a lot's code and unit cost are carried over to its item in PRODUSE. The two helpers
// each run one operation in a transaction of their own and commit it, so the next call and the
// scalar queries see its result. The calls in the first test depend on each other: a code taken by
// one item decides the answer for the next lot.
class LotItemFileDb : public StockFixture {
protected:
    QString fixedCode(int lotId)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        const QString line = applyFixedLotCode(tr, lotId);
        tr.commit();
        return line;
    }
    void standardCost(int lotId)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        applyStandardCost(tr, lotId, latestEuroRate(tr), QStringLiteral("Ion Pop"));
        tr.commit();
    }
};

TEST_F(LotItemFileDb, ALotCodeBecomesTheItemsFixedCodeOnlyOnce)
{
    // Both items start as explicitly unmarked, because a null mark would be answered as if the
    // code were already set.
    exec(QStringLiteral("update PRODUSE set ISCODBAREUNIC = 'F'"));
    lot(1, QStringLiteral("SURUB"), 10);
    lot(2, QStringLiteral("PIULITA"), 10);
    lot(3, QStringLiteral("PIULITA"), 10);
    exec(QStringLiteral("update INART set CODBARE = 'L1' where ID = 3"));   // the screw's code by now
    lot(4, QStringLiteral("PIULITA"), 10);
    exec(QStringLiteral("update INART set CODBARE = ' ' where ID = 4"));
    // A lot whose own code is blank has nothing to give, so the answer is an empty text and the
    // item stays free for lots 3 and 2 below.
    EXPECT_EQ(fixedCode(4), QString());
    EXPECT_EQ(fixedCode(1), QStringLiteral("Articolul  Surub M8 a fost actualizat cu succes !!! Codul alocat este L1"));
    EXPECT_EQ(scalar(QStringLiteral("select ISCODBAREUNIC || CODBARE from PRODUSE where IDPROD = 'SURUB'")),
              QStringLiteral("TL1"));
    EXPECT_EQ(fixedCode(1), QStringLiteral("Articolul Surub M8 are prestabilit deja un cod unic pe lot !!! "));
    // Lot 3 carries L1, which SURUB took in the call for lot 1, so PIULITA is refused it; run
    // before that call, this would not be a duplicate.
    EXPECT_EQ(fixedCode(3), QStringLiteral("Codul de bare  L1 este alocat altui articol !!! "));
    EXPECT_EQ(fixedCode(2), QStringLiteral("Articolul  Piulita M8 a fost actualizat cu succes !!! Codul alocat este L2"));
    // an item never marked counts as having its code already
    exec(QStringLiteral("update PRODUSE set ISCODBAREUNIC = null, CODBARE = null where IDPROD = 'PIULITA'"));
    EXPECT_TRUE(fixedCode(2).contains(QStringLiteral("are prestabilit deja")));
}

TEST_F(LotItemFileDb, TheStandardCostFollowsTheLotAndKeepsThePreviousPrices)
{
    exec(QStringLiteral("update PRODUSE set GREUTATE = 3, COSTPRESTABILIT = 1.5, FURNIZOR = 'Vechi' where IDPROD = 'SURUB'"));
    exec(QStringLiteral("update PRODUSE set BLOCATPRET = 'T', COSTPRESTABILIT = 9 where IDPROD = 'PIULITA'"));
    exec(QStringLiteral("insert into CURSVALNEW (SIMBOL, DATACURS, CURS) values ('EUR', '2026-12-01', 5)"));
    exec(QStringLiteral("insert into CURSVALNEW (SIMBOL, DATACURS, CURS) values ('EUR', '2026-12-10', 4)"));
    // A later rate in another currency, which must not be picked as the latest euro rate.
    exec(QStringLiteral("insert into CURSVALNEW (SIMBOL, DATACURS, CURS) values ('USD', '2026-12-11', 3)"));
    lot(1, QStringLiteral("SURUB"), 10, 1, QStringLiteral("2026-12-05"), 10);
    lot(2, QStringLiteral("PIULITA"), 10, 1, QStringLiteral("2026-12-05"), 7);
    exec(QStringLiteral("update INART set IDFURNIZOR = 2"));
    standardCost(1);
    standardCost(2);
    // The lot costs 10 and the item weighs 3: 10 / 4 = 2.5 euro, 10 / 3 = 3.3333 per kg and 2.5 /
    // 3 = 0.8333 euro per kg. The rate is the latest one, 4, and not the 5 in force on the lot's
    // date, while DATAPRET is the lot's date.
    EXPECT_EQ(scalar(QStringLiteral("select COSTPRESTABILIT || '|' || COSTPRESTABILITEURO || '|' || PRETPERKG || '|' || "
                                    "PRETPERKGEURO || '|' || CURSVALUTAR || '|' || FURNIZOR || '|' || DATAPRET || '|' || "
                                    "OPERATORPRET from PRODUSE where IDPROD = 'SURUB'")),
              QStringLiteral("10.0000|2.5000|3.3333|0.8333|4.0000|Magazin|2026-12-05|Ion Pop"));
    // a locked price stays, its history row is written all the same
    EXPECT_EQ(scalar(QStringLiteral("select COSTPRESTABILIT from PRODUSE where IDPROD = 'PIULITA'")).toDouble(), 9);
    // The history holds the price and supplier from before the change: 1.5 and Vechi for SURUB,
    // not the new 10 and Magazin. PIULITA shows its locked 9 rather than the lot's 7.
    EXPECT_EQ(scalar(QStringLiteral("select list(IDPROD || ':' || PRETACHIZITIERON || ':' || coalesce(FURNIZOR, '-'), ',') "
                                    "from (select IDPROD, PRETACHIZITIERON, FURNIZOR from ISTORICPRETURI order by IDPROD)")),
              QStringLiteral("PIULITA:9.000000000000000:-,SURUB:1.500000000000000:Vechi"));
}

} // namespace stock::test
