// The minimum and safety stock proposals over hand-set levels: the cover
// measured against the level, the proposal refilling up to the maximum, the
// marks, the filters; and the important-stock classes.

#include "stock/important_stock.h"
#include "stock/minimum_stock.h"
#include "stock/tests/stock_report_fixture.h"

namespace stock::test {

namespace {

class MinimumStockDb : public StockReportFixture {
protected:
    struct Row {
        QVariant cuRezervari, faraRezervari;
        int marcat;
    };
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
    item("SUB", "Sub", "10", "null", "50");            // one unit below
    item("REZ", "Rezervat", "10", "10", "50");         // short only with the reservations
    item("FARAMAX", "Fara maxim", "10", "10", "null");  // short, no maximum
    accountLot(1, QStringLiteral("EGAL"), 10, 1, 371);
    accountLot(2, QStringLiteral("SUB"), 9, 1, 371);
    accountLot(3, QStringLiteral("REZ"), 12, 1, 371);
    issue(1, 3, 4, 100, 1);   // a reservation of 4: 8 left with reservations, 12 without
    accountLot(4, QStringLiteral("FARAMAX"), 2, 1, 371);

    const QMap<QString, Row> m = rows(&prepareMinimumStock);
    EXPECT_EQ(m.value(QStringLiteral("EGAL")).marcat, 0);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("EGAL")).cuRezervari.toDouble(), 0);
    EXPECT_EQ(m.value(QStringLiteral("SUB")).marcat, 1);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("SUB")).cuRezervari.toDouble(), 41);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("REZ")).cuRezervari.toDouble(), 42);
    EXPECT_DOUBLE_EQ(m.value(QStringLiteral("REZ")).faraRezervari.toDouble(), 0);
    EXPECT_TRUE(m.value(QStringLiteral("FARAMAX")).cuRezervari.isNull());
    EXPECT_EQ(m.value(QStringLiteral("FARAMAX")).marcat, 1);
    EXPECT_EQ(m.size(), 4);

    EXPECT_EQ(rows(&prepareMinimumStock, {true, false, QString()}).keys(),
              (QStringList{QStringLiteral("FARAMAX"), QStringLiteral("REZ"), QStringLiteral("SUB")}));
    EXPECT_EQ(rows(&prepareMinimumStock, {false, true, QStringLiteral(" su")}).keys(), QStringList{QStringLiteral("SUB")});
    EXPECT_TRUE(rows(&prepareMinimumStock, {false, false, QStringLiteral("ub")}).isEmpty());   // a prefix, not inside

    // the safety situation lists the items with a safety stock only
    EXPECT_EQ(rows(&prepareSafetyStock).keys(), (QStringList{QStringLiteral("FARAMAX"), QStringLiteral("REZ")}));
    EXPECT_DOUBLE_EQ(rows(&prepareSafetyStock).value(QStringLiteral("REZ")).cuRezervari.toDouble(), 42);
}

TEST_F(MinimumStockDb, ImportantStockByClassDropsClassesThatNetToZero)
{
    exec(QStringLiteral("update PRODUSE set GREUTATE = 0.5 where IDPROD = 'SURUB'"));
    exec(QStringLiteral("insert into CONFIGARTICOLE (IDPROD, DENCLASIFICARE, ALTEDETALII) values ('SURUB', 'Prinderi', 'M8')"));
    exec(QStringLiteral("insert into CONFIGARTICOLE (IDPROD, DENCLASIFICARE, ALTEDETALII) values ('PIULITA', 'Piulite', '')"));
    accountLot(1, QStringLiteral("SURUB"), 10, 2, 371);
    accountLot(2, QStringLiteral("SURUB"), 4, 3, 371);
    accountLot(3, QStringLiteral("PIULITA"), 5, 1, 371);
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
    q.next();
    EXPECT_TRUE(q.eof());
}

} // namespace

} // namespace stock::test
