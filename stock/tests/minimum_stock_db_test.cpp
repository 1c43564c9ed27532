// The minimum and safety stock proposals over hand-set levels: the cover
// measured against the level, the proposal refilling up to the maximum, the
// marks, the filters; and the important-stock classes.

#include "stock/important_stock.h"
#include "stock/lot_item_file.h"
#include "stock/minimum_stock.h"
#include "stock/tests/stock_report_fixture.h"

namespace stock::test {

namespace {

// Reads a proposal query into a map by item code, so that a test can set up items with chosen
// levels and then look up single results. The stock itself comes from accountLot and issue. Their
// effect is judged against the levels written by item.
class MinimumStockDb : public StockReportFixture {
protected:
    // The two proposals stay QVariant because null and zero mean different things here: an item
    // that needs nothing gives 0, while a short item without a maximum gives null.
    struct Row {
        QVariant cuRezervari, faraRezervari;
        int marcat;
    };
    // Takes the prepare function as a pointer, so the minimum and the safety query are read by the
    // same code. The map sorts by code, so keys() can be compared whatever the order of the query.
    // A code returned twice would keep only its last row.
    QMap<QString, Row> rows(void (*prepare)(platform::db::Query&, const LevelStockFilter&), const LevelStockFilter& f = {})
    {
        platform::db::Transaction r(ts.tg.dgest);
        platform::db::Query q(r);
        prepare(q, f);
        QMap<QString, Row> out;
        for (q.execute(); !q.eof(); q.next())
            out.insert(q.field("IDPROD").asString(), {q.field("STOCMINIMCUREZERV").value(), q.field("STOCMINIMFARAREZERV").value(),
                                                      q.field("MARCAT").asInt()});
        return out;
    }
    // The levels go into the statement unquoted, so the text "null" becomes an SQL null and "10" a
    // number. Code and name stand between quotes and must not hold an apostrophe.
    void item(const char* code, const char* name, const char* minimum, const char* safety, const char* maximum)
    {
        exec(QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, IDUM, STOCMINIM, STOCSIGURANTA, STOCMAXIM) "
                            "values ('%1', '%2', 901, %3, %4, %5)")
                 .arg(QLatin1String(code), QLatin1String(name), QLatin1String(minimum), QLatin1String(safety),
                      QLatin1String(maximum)));
    }
};

TEST_F(MinimumStockDb, ProposalsRefillUpToTheMaximum)
{
    item("EGAL", "Egal", "10", "null", "50");          // cover = minimum
    // Cover 9 against a minimum of 10 proposes 50 - 9 = 41, the refill to the maximum, not the
    // single unit missing to the minimum.
    item("SUB", "Sub", "10", "null", "50");            // one unit below
    // With the reservation the cover is 12 - 4 = 8, below 10, which proposes 50 - 8 = 42. Without
    // it the cover of 12 is enough and the proposal is 0.
    item("REZ", "Rezervat", "10", "10", "50");         // short only with the reservations
    item("FARAMAX", "Fara maxim", "10", "10", "null");  // short, no maximum
    // Each item gets one lot, given as id, item, quantity and unit price.
    accountLot(1, QStringLiteral("EGAL"), 10, 1, 371);
    accountLot(2, QStringLiteral("SUB"), 9, 1, 371);
    accountLot(3, QStringLiteral("REZ"), 12, 1, 371);
    issue(1, 3, 4, 100, 1);   // a reservation of 4: 8 left with reservations, 12 without
    accountLot(4, QStringLiteral("FARAMAX"), 2, 1, 371);

    const QMap<QString, Row> m = rows(&prepareMinimumStock);
    // A cover of 10 against a minimum of 10 is not short: the comparison is strict, so there is no
    // mark and the proposal is 0.
    EXPECT_EQ(m.value(QStringLiteral("EGAL")).marcat, 0);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("EGAL")).cuRezervari.toDouble(), 0);
    EXPECT_EQ(m.value(QStringLiteral("SUB")).marcat, 1);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("SUB")).cuRezervari.toDouble(), 41);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("REZ")).cuRezervari.toDouble(), 42);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("REZ")).faraRezervari.toDouble(), 0);
    // With no maximum there is nothing to refill to, so the proposal is null, yet the item is
    // still marked as short.
    EXPECT_TRUE(m.value(QStringLiteral("FARAMAX")).cuRezervari.isNull());
    EXPECT_EQ(m.value(QStringLiteral("FARAMAX")).marcat, 1);
    // Only the four items with levels are listed. SURUB, which the fixture also brings, is left
    // out.
    EXPECT_EQ(m.size(), 4);

    // The first flag keeps the short items. REZ stays although it is short only when reservations
    // count, and EGAL drops out.
    EXPECT_EQ(rows(&prepareMinimumStock, {true, false, QString()}).keys(),
              (QStringList{QStringLiteral("FARAMAX"), QStringLiteral("REZ"), QStringLiteral("SUB")}));
    // The search text is trimmed and matched in any case, so " su" finds SUB.
    EXPECT_EQ(rows(&prepareMinimumStock, {false, true, QStringLiteral(" su")}).keys(), QStringList{QStringLiteral("SUB")});
    EXPECT_TRUE(rows(&prepareMinimumStock, {false, false, QStringLiteral("ub")}).isEmpty());   // a prefix, not inside

    // the safety situation lists the items with a safety stock only
    EXPECT_EQ(rows(&prepareSafetyStock).keys(), (QStringList{QStringLiteral("FARAMAX"), QStringLiteral("REZ")}));
    // The safety level is only the threshold. The refill still goes to the maximum: 50 - 8 = 42.
    EXPECT_DOUBLE_EQ(rows(&prepareSafetyStock).value(QStringLiteral("REZ")).cuRezervari.toDouble(), 42);
}

// SURUB holds 10 at 2 and 4 at 3, so its class shows 14 pieces worth 20 + 12 = 32 and weighing 14
// * 0.5 = 7.
TEST_F(MinimumStockDb, ImportantStockByClassDropsClassesThatNetToZero)
{
    exec(QStringLiteral("update PRODUSE set GREUTATE = 0.5 where IDPROD = 'SURUB'"));
    exec(QStringLiteral("insert into CONFIGARTICOLE (IDPROD, DENCLASIFICARE, ALTEDETALII) values ('SURUB', 'Prinderi', 'M8')"));
    exec(QStringLiteral("insert into CONFIGARTICOLE (IDPROD, DENCLASIFICARE, ALTEDETALII) values ('PIULITA', 'Piulite', '')"));
    accountLot(1, QStringLiteral("SURUB"), 10, 2, 371);
    accountLot(2, QStringLiteral("SURUB"), 4, 3, 371);
    accountLot(3, QStringLiteral("PIULITA"), 5, 1, 371);
    // Takes all 5 units of lot 3, the only PIULITA lot, so the class Piulite nets to zero.
    issue(1, 3, 5);
    platform::db::Transaction r(ts.tg.dgest);
    platform::db::Query q(r);
    prepareImportantStockByClass(q);
    q.execute();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field("DENCLASIFICARE").asString(), QStringLiteral("Prinderi"));
    EXPECT_DOUBLE_EQ(q.field("STOC").asDouble(), 14);
    EXPECT_DOUBLE_EQ(q.field("VALOARESTOC").asDouble(), 32);
    EXPECT_DOUBLE_EQ(q.field("GREUTATE").asDouble(), 7);
    // Prinderi was the only row; the class at zero is left out and not shown with a stock of 0.
    q.next();
    EXPECT_TRUE(q.eof());
}

// The lines a purchase need gets from the selected rows: rows without a
// proposal skipped but counted, prices from the default supplier price by its basis.
TEST_F(MinimumStockDb, PurchaseNeedLinesFromTheSelection)
{
    platform::db::Transaction r(ts.tg.dgest);
    EXPECT_DOUBLE_EQ(latestEuroRate(r), 1);   // no rate at all
    // The rates below are committed through other transactions, and the second read on r must find
    // them, so r does not stay open across the inserts.
    r.commit();
    exec(QStringLiteral("insert into CURSVALNEW (SIMBOL, DATACURS, CURS) values ('EUR', '2026-12-01', 4.9)"));
    exec(QStringLiteral("insert into CURSVALNEW (SIMBOL, DATACURS, CURS) values ('EUR', '2026-12-10', 4.97)"));
    // The newest rate by date is a USD one, so a lookup that ignored the currency would return 4.5
    // in place of 4.97.
    exec(QStringLiteral("insert into CURSVALNEW (SIMBOL, DATACURS, CURS) values ('USD', '2026-12-11', 4.5)"));
    // Partner 1 gives the SURUB price and has trade terms. Partner 2 gives the TABLA price and
    // gets none, which checks the line without a payment term.
    exec(QStringLiteral("update PARTENERI set DISCOUNT = 2, NRZILEPLATA = 30, INSTRUMENTPLATA = 'OP' where IDPARTENER = 1"));
    exec(QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('TABLA', 'Tabla', 901)"));
    exec(QStringLiteral("insert into PRETCATALOG (IDPRETCATALOG, IDPARTENER, IDPROD, EURO, BAZAPRET, IMPLICIT) "
                        "values (1, 1, 'SURUB', 10, 'Pret in EURO', 'T')"));
    exec(QStringLiteral("insert into PRETCATALOG (IDPRETCATALOG, IDPARTENER, IDPROD, PRETPERKGRON, BAZAPRET, IMPLICIT) "
                        "values (2, 2, 'TABLA', 12, 'Pret in RON/kg', 'T')"));
    exec(QStringLiteral("insert into PRETCATALOG (IDPRETCATALOG, IDPARTENER, IDPROD, PRETINLEI, BAZAPRET, IMPLICIT) "
                        "values (3, 2, 'PIULITA', 99, 'Pret in RON', 'F')"));   // not the default

    const double rate = latestEuroRate(r);
    EXPECT_DOUBLE_EQ(rate, 4.97);
    // The padded code must be trimmed to match its price. PIULITA comes twice, with 0 and with 5,
    // and only the second gives a line. FARA has no proposal at all and is skipped as well.
    const QList<MinimumStockRow> rows = {{" SURUB ", "Surub M8", "", "buc", "", 3.0},
                                         {"PIULITA", "Piulita M8", "", "buc", "", 0.0},
                                         {"TABLA", "Tabla", "", "buc", "", 2.0},
                                         {"PIULITA", "Piulita M8", "", "buc", "", 5.0},
                                         {"FARA", "Fara maxim", "", "buc", "", std::nullopt}};
    const QList<shell::LinieNecesarStocMinim> lines = purchaseNeedLines(r, rows, rate);
    ASSERT_EQ(lines.size(), 3);
    // Positions are those of the selection, not of the result: rows 2 and 5 are skipped, which
    // leaves 1, 3 and 4.
    EXPECT_EQ(lines[0].pozitia, QStringLiteral("1"));
    EXPECT_EQ(lines[1].pozitia, QStringLiteral("3"));
    EXPECT_EQ(lines[2].pozitia, QStringLiteral("4"));

    const shell::LinieNecesarStocMinim& euro = lines[0];
    EXPECT_EQ(euro.idprod, QStringLiteral("SURUB"));
    EXPECT_DOUBLE_EQ(euro.preteuro, 10);
    // The euro price times the rate: 10 * 4.97 = 49.7. For 3 pieces that is 149.1 in lei and 30 in
    // euro.
    EXPECT_DOUBLE_EQ(euro.pretunitar, 49.7);
    EXPECT_DOUBLE_EQ(*euro.valoare, 149.1);
    EXPECT_DOUBLE_EQ(*euro.valeuro, 30);
    EXPECT_EQ(euro.furnizor, QStringLiteral("Depozit"));
    EXPECT_DOUBLE_EQ(*euro.discount, 2);
    EXPECT_EQ(*euro.termenPlata, 30);
    EXPECT_TRUE(euro.pretCuOperator);

    // per kilogram with no weight on the line: only the per-kilogram price
    const shell::LinieNecesarStocMinim& kg = lines[1];
    EXPECT_TRUE(kg.pretImplicit);
    EXPECT_DOUBLE_EQ(kg.pretperkg, 12);
    EXPECT_DOUBLE_EQ(kg.pretunitar, 0);
    EXPECT_FALSE(kg.pretCuOperator);
    EXPECT_FALSE(kg.termenPlata.has_value());   // 0 days is no term

    EXPECT_FALSE(lines[2].pretImplicit);   // its only price is not the default
    EXPECT_DOUBLE_EQ(lines[2].pretunitar, 0);
    // The supplier comes with the default price, so a line without one names no supplier.
    EXPECT_TRUE(lines[2].furnizor.isEmpty());
}

} // namespace

} // namespace stock::test
