// Edits of lots from the current-stock window: sale prices, archiving and
// marking rules, status events, deletion of lots in use, generated codes.

#include "stock/lot_maintenance.h"
#include "stock/tests/stock_fixture.h"

namespace stock::test {

// Tests the edits a user can make to a lot, from pure calculations to the rows they leave in the
// database. Sale prices, the archiving rule and unit conversion are checked on plain values; the
// rest goes through LotMaintenanceDb, whose write helper commits a group of edits before the
// assertions read them in other transactions. Edits within a group build on one another, so their
// order is part of what is tested.
TEST(LotSalePrices, FromEachValue)
{
    struct Case {
        const char* name;
        int mode;
        double value, vat;
        std::optional<double> cost, received;
        SalePrices expected;
    };
    // The mode tells which figure value is: 3 the price without VAT, 4 the price with VAT, 5 the
    // markup percent. First row: 10 x 1.19 = 11.9, markup value (10 - 8) x 5 = 10 and percent 2 /
    // 8 = 25. Markup row: 8 x 1.5 = 12, 12 x 1.19 = 14.28 and (12 - 8) x 2 = 8. Without a cost,
    // mode 3 counts the whole price as markup, 10 x 2 = 20.
    const QList<Case> cases = {
        {"price without VAT", 3, 10, 19, 8, 5, {10, 11.9, 10, 25}},
        {"price with VAT", 4, 11.9, 19, 8, 5, {10, 11.9, 10, 25}},
        {"price with VAT at rate 0", 4, 7, 0, 5, 1, {7, 7, 2, 40}},
        {"markup percent", 5, 50, 19, 8, 2, {12, 14.28, 8, 50}},
        {"no cost: markup percent 0", 3, 10, 19, std::nullopt, 2, {10, 11.9, 20, 0}},
        {"no cost, markup mode: no price", 5, 50, 19, std::nullopt, 2, {0, 0, 0, 50}},
        {"no received quantity: no markup value", 3, 10, 19, 8, std::nullopt, {10, 11.9, 0, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SalePrices p = salePrices(c.mode, c.value, c.vat, c.cost, c.received);
        // The VAT and percent steps are done in floating point, so the figures are compared within
        // a tolerance rather than exactly.
        EXPECT_NEAR(p.pretFaraTva, c.expected.pretFaraTva, 1e-9);
        EXPECT_NEAR(p.pretCuTva, c.expected.pretCuTva, 1e-9);
        EXPECT_NEAR(p.valoareAdaos, c.expected.valoareAdaos, 1e-9);
        EXPECT_NEAR(p.adaosProcentual, c.expected.adaosProcentual, 1e-9);
    }
}

// The lot's values are its id, the quantities received, issued and left, and its archived mark.
// The flag asks for archiving when true and for taking out of the archive when false, so a lot
// already in the requested state does not qualify.
TEST(LotArchiving, WhichLotsQualify)
{
    EXPECT_TRUE(archivable({1, 5, 5, 0, 0}, true));
    EXPECT_FALSE(archivable({1, 5, 4, 1, 0}, true));             // stock left
    EXPECT_FALSE(archivable({1, 0, 0, 0, 0}, true));             // nothing received
    EXPECT_FALSE(archivable({1, 5, 5, 0, std::nullopt}, true));  // only 0 qualifies, not null
    EXPECT_FALSE(archivable({1, 5, 5, 0, 1}, true));
    EXPECT_TRUE(archivable({1, 5, 5, 0, 1}, false));
    EXPECT_FALSE(archivable({1, 5, 5, 0, 0}, false));
}

class LotMaintenanceDb : public StockFixture {
protected:
    // Returns the lot's events in the order they were written, as text|responsible. The coalesce
    // is needed because joining a null to a text in SQL makes the whole result null.
    QStringList events(int lotId)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select MOTIVATIE || '|' || coalesce(RESPONSABIL, '') from INARTMOTIV "
                                "where IDSTOC = :ID order by ID"));
        q.set("ID", lotId);
        QStringList out;
        for (q.execute(); !q.eof(); q.next())
            out << q.field(0).asString();
        return out;
    }
    // Commits after f returns, so the edits become visible to the helpers that open their own
    // transactions. If f throws, the commit is not reached.
    void write(const std::function<void(platform::db::Transaction&)>& f)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        f(tr);
        tr.commit();
    }
};

TEST_F(LotMaintenanceDb, StatesLeaveEvents)
{
    lot(1, QStringLiteral("SURUB"), 10);
    const QString user = QStringLiteral("Ion Pop");
    write([&](auto& tr) {
        setLotBlocked(tr, 1, true, user);
        setLotBlocked(tr, 1, false, user);
        // The lot has no earlier status here, so the event is the general one; the next change
        // finds a status and names it in its event, without the surrounding spaces.
        setLotStatus(tr, 1, QStringLiteral(" Documentatie partiala "), user);
        setLotStatus(tr, 1, QStringLiteral("Documentatie completa"), user);
        setLotArchived(tr, {1, 10, 10, 0, 0}, true, user);
        setLotArchived(tr, {1, 10, 10, 0, 1}, false, user);
    });
    // The archive events carry no responsible person although the user is passed to both calls;
    // the blocking and status events do.
    EXPECT_EQ(events(1), (QStringList{QStringLiteral("Stoc blocat|Ion Pop"), QStringLiteral("Stoc deblocat|Ion Pop"),
                                      QStringLiteral("Schimbare status stoc|Ion Pop"),
                                      QStringLiteral("Status anterior Documentatie partiala|Ion Pop"),
                                      QStringLiteral("Pozitie arhivata|"), QStringLiteral("Pozitie dezarhivata|")}));
    EXPECT_EQ(scalar(QStringLiteral("select STATUSSTOC || '|' || CANTIES || '|' || ARHIVAT || '|' || OPER_DEBLOC "
                                    "from INART where ID = 1")),
              QStringLiteral("Documentatie completa|10.0000|0|Ion Pop"));
}

TEST_F(LotMaintenanceDb, EditsOfFields)
{
    lot(1, QStringLiteral("SURUB"), 10, 1, QStringLiteral("2026-12-01"), 2);
    write([&](auto& tr) {
        setLotText(tr, 1, 1, QStringLiteral("  raft 3 "));
        setLotText(tr, 1, 4, QString());   // an empty box blanks the field
        // Changing the unit price recalculates the value: 10 pieces x 3.5 = 35.
        setLotNumber(tr, 1, 2, 3.5);
        // Marking copies the quantity left, the 6 in the lot's values, into CANTTEMP; taking the
        // mark off sets it back to 0.
        setLotMarked(tr, {1, 10, 4, 6, 0}, true);
        setLotQualityWarning(tr, 1, 12);
        setLotExpiry(tr, 1, QDate(2027, 1, 31));
    });
    // ATRIBUT3 comes out as an empty text and not as 'null', so blanking a field stores an empty
    // string. The warning number 12 also switches USECTC to T, and 0 further down switches it back
    // to F.
    EXPECT_EQ(scalar(QStringLiteral("select OBS || '|' || coalesce(ATRIBUT3, 'null') || '|' || VALOARE || '|' || "
                                    "CANTTEMP || '|' || USECTC || NRRNC || '|' || DATAEXPIRARII from INART where ID = 1")),
              QStringLiteral("raft 3||35.0000|6.0000|T12|2027-01-31"));
    write([&](auto& tr) {
        setLotMarked(tr, {1, 10, 4, 6, 1}, false);
        setLotQualityWarning(tr, 1, 0);
        setLotExpiry(tr, 1, std::nullopt);
    });
    EXPECT_EQ(scalar(QStringLiteral("select CANTTEMP || '|' || USECTC || NRRNC || '|' || coalesce(DATAEXPIRARII, 'null') "
                                    "from INART where ID = 1")),
              QStringLiteral("0.0000|F0|null"));
}

TEST_F(LotMaintenanceDb, LotsInUseAreNotDeleted)
{
    lot(1, QStringLiteral("SURUB"), 10);
    lot(2, QStringLiteral("SURUB"), 10);
    lot(3, QStringLiteral("SURUB"), 10);
    lot(4, QStringLiteral("SURUB"), 10);
    issue(1, 1, 2, 100, 1);   // a reservation holds the lot too
    // Lot 3 now points to lot 2 as its source, which keeps lot 2 in use without any issue of its
    // own.
    exec(QStringLiteral("update INART set IDINDEX = 2 where ID = 3"));
    write([&](auto& tr) {
        EXPECT_TRUE(lotInUse(tr, 1));
        EXPECT_TRUE(lotInUse(tr, 2));   // a lot derived from it
        EXPECT_FALSE(lotInUse(tr, 4));
        // Gives lot 4 an event row, so that the deletion is tried on a lot with something
        // attached. An event alone does not put a lot in use.
        setLotBlocked(tr, 4, true, QStringLiteral("Ion Pop"));
        deleteLot(tr, 4);   // its events go with it
    });
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from INART where ID = 4")), QStringLiteral("0"));
}

TEST_F(LotMaintenanceDb, GeneratedBarcodes)
{
    exec(QStringLiteral("update PRODUSE set ISCODBAREUNIC = 'T', CODBARE = 'P-77' where IDPROD = 'PIULITA'"));
    lot(1, QStringLiteral("SURUB"), 1);
    lot(2, QStringLiteral("SURUB"), 1);
    lot(3, QStringLiteral("PIULITA"), 1);
    lot(4, QStringLiteral("SURUB"), 1);
    exec(QStringLiteral("update INART set CODBARE = ' ' where ID = 1"));
    // Lot 1 has a blank code and lots 2 and 3 a null one; all three count as missing. Lot 4 keeps
    // the L4 it was created with, to show that an existing code is not replaced.
    exec(QStringLiteral("update INART set CODBARE = null where ID in (2, 3)"));
    write([&](auto& tr) {
        for (int id : {1, 2, 3, 4})
            generateLotBarcode(tr, id);
    });
    const QString c1 = scalar(QStringLiteral("select CODBARE from INART where ID = 1"));
    const QString c2 = scalar(QStringLiteral("select CODBARE from INART where ID = 2"));
    // Codes are drawn one after the other, so lot 2 gets the number after lot 1. Codes that were
    // not numbers would both read as 0 and fail here, since 0 is not 0 + 1.
    EXPECT_EQ(c2.toLongLong(), c1.toLongLong() + 1);
    // An item with a fixed code passes it on to its lots, and no number is drawn.
    EXPECT_EQ(scalar(QStringLiteral("select CODBARE from INART where ID = 3")), QStringLiteral("P-77"));
    EXPECT_EQ(scalar(QStringLiteral("select CODBARE from INART where ID = 4")), QStringLiteral("L4"));
}

} // namespace stock::test

namespace stock::test {

TEST(LotUnitConversion, FromRatioOrQuantity)
{
    // The arguments are the old quantity, the lot's value and the ratio. The value is kept: 10 x 4
    // = 40 pieces, and 25 / 40 = 0.625 each.
    const UnitConversion r = conversionFromRatio(10, 25, 4);
    EXPECT_DOUBLE_EQ(r.newQuantity, 40);
    EXPECT_DOUBLE_EQ(r.newPrice, 0.625);
    // Here the new quantity is given and the ratio follows: 6 / 3 = 2. The price 10 / 6 is rounded
    // to four decimals, 1.6667.
    const UnitConversion q = conversionFromQuantity(3, 10, 6);
    EXPECT_DOUBLE_EQ(q.ratio, 2);
    EXPECT_DOUBLE_EQ(q.newPrice, 1.6667);
    // 1/8 = 0.125: kept; 0.00005 halves go to even
    EXPECT_DOUBLE_EQ(conversionFromQuantity(1, 0.00125, 0.5).newPrice, 0.0025);
    EXPECT_DOUBLE_EQ(conversionFromQuantity(1, 0.00125, 1).newPrice, 0.0012);
    // A zero old quantity gives ratio 0 and a zero new quantity gives price 0, so neither case
    // divides by zero.
    EXPECT_DOUBLE_EQ(conversionFromQuantity(0, 5, 2).ratio, 0);
    EXPECT_DOUBLE_EQ(conversionFromQuantity(5, 5, 0).newPrice, 0);
}

TEST_F(LotMaintenanceDb, MovesCarryTheIssues)
{
    lot(1, QStringLiteral("SURUB"), 10, 1, QStringLiteral("2026-12-01"), 2.5);
    lot(2, QStringLiteral("SURUB"), 4, 1);
    issue(1, 1, 3);
    exec(QStringLiteral("update INART set IDINDEX = 1 where ID = 2"));
    write([&](auto& tr) {
        setLotChoice(tr, 1, 2, 2, QString());
        setLotItem(tr, 1, QStringLiteral("PIULITA"));
        // The value 10 x 2.5 = 25 is spread over 20 pieces, which gives 1.25 each. The issue of 3
        // becomes 6 and the derived lot's 4 becomes 8.
        convertLotUnit(tr, 1, conversionFromRatio(10, 25, 2));
    });
    EXPECT_EQ(scalar(QStringLiteral("select IDGESTIONAR || '|' || IDPROD || '|' || CANTITATE || '|' || PRETUNITAR "
                                    "from INART where ID = 1")),
              QStringLiteral("2|PIULITA|20.0000|1.2500"));
    EXPECT_EQ(scalar(QStringLiteral("select IDGESTIONAR || '|' || IDPROD || '|' || CANTITATE || '|' || PRETUNITAR "
                                    "from OUTART where ID = 1")),
              QStringLiteral("2|PIULITA|6.0000|1.2500"));
    // the derived lot is converted, not moved
    EXPECT_EQ(scalar(QStringLiteral("select IDGESTIONAR || '|' || CANTITATE from INART where ID = 2")),
              QStringLiteral("1|8.0000"));
    // The price stays at the converted 1.25, so the value becomes 30 x 1.25 = 37.5.
    write([&](auto& tr) { setLotQuantity(tr, 1, 30); });
    EXPECT_EQ(scalar(QStringLiteral("select VALOARE from INART where ID = 1")), QStringLiteral("37.5000"));
}

} // namespace stock::test
