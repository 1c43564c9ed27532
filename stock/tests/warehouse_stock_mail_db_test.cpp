// The stock workbook of one warehouse: which items, which figures, the sheet's
// layout and the formula the receiver's issues feed.

#include "platform/files/workbook.h"
#include "platform/files/zip_extract.h"
#include "stock/tests/stock_fixture.h"
#include "stock/warehouse_stock_mail.h"

#include <QDir>
#include <QFile>

namespace stock::test {

// Seeds two warehouses on both sides of 1 December 2026, so one set of lots and issues can check
// the current form, the period form and the exclusion of another warehouse.
class WarehouseStockMailDb : public StockFixture {
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        // Lot 1 enters before December and lot 2 inside it, so for a December period the 10 belong
        // to the opening stock and the 5 to the entries.
        lot(1, QStringLiteral("SURUB"), 10, 1, QStringLiteral("2026-11-10"));
        lot(2, QStringLiteral("SURUB"), 5, 1, QStringLiteral("2026-12-02"));
        lot(3, QStringLiteral("PIULITA"), 4, 1, QStringLiteral("2026-12-03"));
        lot(4, QStringLiteral("SURUB"), 7, 2, QStringLiteral("2026-12-03"));
        // The first issue falls in November and lowers the December opening stock from 10 to 7;
        // the second is a December issue.
        issue(1, 1, 3, 100, 0, QStringLiteral("2026-11-20"));
        issue(2, 2, 1, 100, 0, QStringLiteral("2026-12-05"));
        issue(3, 3, 4, 100, 0, QStringLiteral("2026-12-05"));
        issue(4, 2, 2, 101, 1, QStringLiteral("2026-12-05"));   // a reservation stays in stock
    }
    QList<WarehouseStockRow> stock(const QDate& from = {}, const QDate& to = {})
    {
        platform::db::Transaction tr(ts.tg.dgest);
        return warehouseStock(tr, WarehouseStockRequest{1, QStringLiteral("Depozit"), from, to});
    }
};

TEST_F(WarehouseStockMailDb, CurrentAndPeriodFormsKeepTheItemsLeftInStock)
{
    const QList<WarehouseStockRow> now = stock();
    ASSERT_EQ(now.size(), 1);   // the nuts are all issued, the other warehouse does not count
    EXPECT_EQ(now[0].idprod, QStringLiteral("SURUB"));
    EXPECT_EQ(now[0].denumire, QStringLiteral("Surub M8"));
    EXPECT_EQ(now[0].um, QStringLiteral("buc"));
    // 10 + 5 received, 3 + 1 issued: the 2 units reserved from lot 2 are not in the issued figure,
    // and lot 4 belongs to warehouse 2.
    EXPECT_DOUBLE_EQ(now[0].intrari, 15);
    EXPECT_DOUBLE_EQ(now[0].iesiri, 4);

    const QList<WarehouseStockRow> december = stock(QDate(2026, 12, 1), QDate(2026, 12, 31));
    ASSERT_EQ(december.size(), 1);
    EXPECT_DOUBLE_EQ(december[0].initial, 7);
    EXPECT_DOUBLE_EQ(december[0].intrari, 5);
    EXPECT_DOUBLE_EQ(december[0].iesiri, 1);
    // 7 in stock on 1 December plus 5 received minus 1 issued gives 11.
    EXPECT_DOUBLE_EQ(december[0].final(), 11);
    // one date only: the current form
    EXPECT_DOUBLE_EQ(stock(QDate(2026, 12, 1)).value(0).initial, 0);
    EXPECT_DOUBLE_EQ(stock(QDate(2026, 12, 1)).value(0).intrari, 15);
}

TEST_F(WarehouseStockMailDb, TheWorkbookHasTheTitleTheFramedCaptionsAndAFormulaPerItem)
{
    const WarehouseStockRequest r{1, QStringLiteral("Depozit"), QDate(2026, 12, 1), QDate(2026, 12, 31)};
    const QString path = warehouseWorkbookPath(dir.path(), QDate(2026, 12, 18));
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("Stocuri_")));
    EXPECT_FALSE(QFileInfo(path).fileName().contains(u'/'));
    const QList<WarehouseStockRow> rows = stock(r.from, r.to);
    ASSERT_TRUE(writeWarehouseWorkbook(path, r, rows));
    platform::files::Workbook book(path);
    EXPECT_EQ(book.sheetName(0), QStringLiteral("Stoc gestiune Depozit"));
    platform::files::Worksheet& s = book.sheet(0);
    EXPECT_TRUE(s.cell(0, 0).startsWith(QStringLiteral("Stoc gestiune Depozit cu intrari si iesiri in periodata ")));
    EXPECT_TRUE(s.row(1).join(QString()).isEmpty());
    EXPECT_EQ(s.cell(2, 0), QStringLiteral("Nr."));
    EXPECT_EQ(s.cell(2, 9), QStringLiteral("Stoc final"));
    // The title is in row 0, an empty row follows and the captions are in row 2, so the first item
    // is in row 3.
    EXPECT_EQ(s.cell(3, 1), QStringLiteral("SURUB"));
    EXPECT_EQ(s.cell(3, 7), QStringLiteral("11"));
    EXPECT_EQ(s.cell(3, 8), QStringLiteral("0"));
    // the formula reads the item's own row
    const QStringList parts = platform::files::extractZipByBaseName(path, dir.filePath(QStringLiteral("x")));
    QString sheetXml;
    for (const QString& p : parts)
        if (p.endsWith(QStringLiteral("sheet1.xml"))) {
            QFile f(QDir(dir.filePath(QStringLiteral("x"))).filePath(QFileInfo(p).fileName()));
            f.open(QIODevice::ReadOnly);
            sheetXml = QString::fromUtf8(f.readAll());
        }
    // Zero-based row 3 is sheet row 4, so the closing stock reads H4-I4, here 11 - 0.
    EXPECT_TRUE(sheetXml.contains(QStringLiteral("<f>H4-I4</f>"))) << sheetXml.toStdString();
}

} // namespace stock::test
