// The current-stock summaries: by item, by item and unit price, by barcode
// and item, with the positive-stock condition of the barcode summary.

#include "stock/current_stock.h"
#include "stock/tests/stock_fixture.h"

namespace stock::test {

// Runs the summaries against a test database and compares whole rows as text, so a wrong group,
// sum or order shows up in one comparison.
class CurrentStockSummaryDb : public StockFixture {
protected:
    QStringList summary(StockSummary kind, bool positiveOnly = true)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        CurrentStockFilter f;
        f.positiveOnly = positiveOnly;
        prepareStockSummary(q, kind, f);
        QStringList out;
        q.execute();
        QStringList columns;
        // The kinds return different columns, and asking for a missing one is avoided by
        // collecting the names first. The cells follow the fixed list below, whatever the order of
        // the select: an Item row starts at IDPROD and has no price.
        for (int i = 0; i < q.columnCount(); ++i)
            columns << q.columnName(i);
        for (; !q.eof(); q.next()) {
            QStringList cells;
            for (const char* c : {"CODBARE", "IDPROD", "UM", "PRETUNITAR", "CANTITATE", "CANTIES", "RAMASA"})
                if (columns.contains(QString::fromLatin1(c)))
                    cells << q.field(c).asString();
            out << cells.join(u'|');
        }
        return out;
    }
};

TEST_F(CurrentStockSummaryDb, GroupsAndTheirStock)
{
    exec(QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, FELCONT) "
                        "values (51, '371', 'Marfuri', 3, 37, 0, 0, 0, 'F')"));
    // The SURUB lots hold 10, 5 and 1, together 16. By price that is 11 at 2 (lots 1 and 4) and 5
    // at 3 (lot 2).
    lot(1, QStringLiteral("SURUB"), 10, 1, QStringLiteral("2026-12-01"), 2);
    lot(2, QStringLiteral("SURUB"), 5, 2, QStringLiteral("2026-12-01"), 3);
    lot(3, QStringLiteral("PIULITA"), 4, 1, QStringLiteral("2026-12-01"), 1);
    lot(4, QStringLiteral("SURUB"), 1, 1, QStringLiteral("2026-12-01"), 2);
    exec(QStringLiteral("update INART set IDGESTCONT = 51"));
    // Lots 1 and 2 share a barcode across two warehouses and two prices, giving 15 under X; lot 4
    // keeps its own, L4, with 1.
    exec(QStringLiteral("update INART set CODBARE = 'X' where ID in (1, 2)"));
    // Lot 3 is issued in full, which leaves PIULITA with nothing.
    issue(1, 3, 4);
    issue(2, 1, 1, 100, 1);   // a reservation is not an issue
    exec(QStringLiteral("update INART set ARHIVAT = 1 where ID = 4"));   // archived lots count too
    // PIULITA is listed with 0 left although positiveOnly is set: the condition does not touch
    // this summary or the one by price.
    EXPECT_EQ(summary(StockSummary::Item),
              (QStringList{QStringLiteral("PIULITA|buc|4.0000|4.0000|0.0000"),
                           QStringLiteral("SURUB|buc|16.0000|0.0000|16.0000")}));
    EXPECT_EQ(summary(StockSummary::ItemPrice),
              (QStringList{QStringLiteral("PIULITA|buc|1.0000|4.0000|4.0000|0.0000"),
                           QStringLiteral("SURUB|buc|2.0000|11.0000|0.0000|11.0000"),
                           QStringLiteral("SURUB|buc|3.0000|5.0000|0.0000|5.0000")}));
    // the barcode summary keeps only groups with stock unless asked for all
    EXPECT_EQ(summary(StockSummary::Barcode),
              (QStringList{QStringLiteral("L4|SURUB|buc|1.0000|0.0000|1.0000"),
                           QStringLiteral("X|SURUB|buc|15.0000|0.0000|15.0000")}));
    // Without the condition the emptied PIULITA group comes back as the third row.
    EXPECT_EQ(summary(StockSummary::Barcode, false).size(), 3);
}

} // namespace stock::test
