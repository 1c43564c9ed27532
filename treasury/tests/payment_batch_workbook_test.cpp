// The batch spreadsheet read back: the letterhead, the title, one row per
// order with its amount in the batch currency, the total as a formula.

#include "platform/files/workbook.h"
#include "platform/files/zip_extract.h"
#include "treasury/payment_batch_workbook.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace treasury::test {
namespace {

// Fills a FoaieBorderou by hand, writes it to a temporary folder and checks the result in two
// ways. The workbook reader gives the cell texts and tells numbers from text; the sheet's XML,
// unpacked from the file, shows the formula and the merged ranges. Cell indexes in the code count
// from 0 while the XML uses spreadsheet names, so cell(19, 2) is C20 and the total beside it is
// D20.
TEST(PaymentBatchWorkbook, ReadBackCellByCell)
{
    // QLocale() reads the process-wide default. It stays the same from the writing to the
    // comparisons, so the short dates are formatted alike on both sides.
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FoaieBorderou f;
    f.idBorderou = 12;
    f.data = QDate(2024, 11, 20);
    f.moneda = QStringLiteral("EUR");
    f.cont = QStringLiteral("RO49BTRL0000");
    f.banca = QStringLiteral("Banca Transilvania");
    f.antet = QStringLiteral("SC Firma SRL");
    f.utilizator = QStringLiteral("Ion Pop");
    f.adminSpecial = QStringLiteral("Ana Special");
    const auto rand = [](const char* nr, const char* moneda, double lei, double valuta) {
        RandFoaieBorderou r;
        r.nrOp = QLatin1String(nr);
        r.data = QDate(2024, 11, 19);
        r.simbolMoneda = QLatin1String(moneda);
        r.valoare = lei;
        r.valInValuta = valuta;
        r.beneficiar = QStringLiteral("Beta SA");
        return r;
    };
    // The batch is in EUR. The EUR orders must show their currency amounts, 100 and 50, and the
    // RON order, which has no currency amount, its 300 lei.
    f.ordine = {rand("101", "EUR", 497.5, 100), rand("102", "RON", 300, 0), rand("103", "EUR", 248.75, 50)};
    const QString cale = dir.filePath(numeFisierBorderou(12));
    EXPECT_TRUE(cale.endsWith(QStringLiteral("Borderou12.xlsx")));
    scrieFoaiaBorderoului(cale, f);

    platform::files::Workbook book(cale);
    platform::files::Worksheet& s = book.firstSheet();
    EXPECT_EQ(s.name(), QStringLiteral("Borderou nr.12"));
    EXPECT_EQ(s.cell(1, 0), QStringLiteral("SC Firma SRL"));
    // Row index 11 is row 12, the row merged from A to L in the XML below.
    EXPECT_EQ(s.cell(11, 0), QStringLiteral("Borderou de plati nr. 12 din data ") + QLocale().toString(f.data, QLocale::ShortFormat)
                                 + QStringLiteral(" cu plati in  EUR din contul RO49BTRL0000 de la banca Banca Transilvania"));
    EXPECT_EQ(s.cell(15, 0), QStringLiteral("Nr."));
    EXPECT_EQ(s.cell(15, 14), QStringLiteral("Aprobare Administrator judiciar"));
    // the orders in rows 17 to 19: the number, the date as text, the amount in the batch's terms
    const QString suma[] = {QStringLiteral("100"), QStringLiteral("300"), QStringLiteral("50")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.cell(16 + i, 0), QString::number(i + 1));
        EXPECT_EQ(s.cell(16 + i, 1), f.ordine[i].nrOp);
        EXPECT_FALSE(s.isNumber(16 + i, 2));
        EXPECT_EQ(s.cell(16 + i, 2), QLocale().toString(f.ordine[i].data, QLocale::ShortFormat));
        // The amounts have to be real numbers: SUM skips cells that hold text, so the total would
        // leave them out.
        EXPECT_TRUE(s.isNumber(16 + i, 3));
        EXPECT_EQ(s.cell(16 + i, 3), suma[i]);
        EXPECT_EQ(s.cell(16 + i, 12), QStringLiteral("Ion Pop"));
        EXPECT_EQ(s.cell(16 + i, 13), QStringLiteral("Ana Special"));
    }
    EXPECT_EQ(s.cell(19, 2), QStringLiteral("TOTAL de plata"));

    // the total is a formula over the orders' rows
    ASSERT_TRUE(platform::files::extractZipByBaseName(cale, dir.filePath(QStringLiteral("x"))).contains(QStringLiteral("sheet1.xml")));
    QFile x(dir.filePath(QStringLiteral("x/sheet1.xml")));
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QString foaie = QString::fromUtf8(x.readAll());
    EXPECT_TRUE(foaie.contains(QStringLiteral("<c r=\"D20\"")));
    EXPECT_TRUE(foaie.contains(QStringLiteral("<f>SUM(D17:D19)</f>")));
    EXPECT_TRUE(foaie.contains(QStringLiteral("<mergeCell ref=\"A2:D8\"/>")));
    EXPECT_TRUE(foaie.contains(QStringLiteral("<mergeCell ref=\"A12:L12\"/>")));
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace treasury::test
