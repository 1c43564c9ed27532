// Opening balances read from real .xlsx files: number cells and text cells in
// the system's format, symbols found whatever their case and blanks, symbols
// not found listed, and a bad amount undoing the whole import.
#include "accounting_fixture.h"

#include "setup/opening_import.h"
#include "setup/ui/opening_import_window.h"

#include "platform/files/workbook.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <xlsxwriter.h>

namespace {

using setup::test::runAll;

// One sheet, row by row: a double is a number cell, a text a string cell, an
// invalid value no cell.
void writeWorkbook(const QString& path, const QList<QVariantList>& rows)
{
    // libxlsxwriter builds the workbook in memory and writes the file when it is closed, so
    // nothing can be read from the path before that.
    lxw_workbook* book = workbook_new(path.toUtf8().constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c) {
            const QVariant& v = rows.at(r).at(c);
            // The type of the value decides the kind of cell. An int would end up as text, which
            // is why the tests write numbers as 42.0 or 5121.0.
            if (v.typeId() == QMetaType::Double)
                worksheet_write_number(sheet, r, c, v.toDouble(), nullptr);
            else if (v.isValid())
                worksheet_write_string(sheet, r, c, v.toString().toUtf8().constData(), nullptr);
        }
    // Closing also frees the workbook and its sheet, so neither pointer may be used afterwards.
    // ASSERT_EQ needs a function returning void, so the path is handed out by file() instead.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

// A test describes a sheet as rows of values, turns it into a real workbook with file(), runs
// import() on it and reads the month's accounts back with balances().
class OpeningImportDb : public setup::test::AccountingFixture {
protected:
    void SetUp() override
    {
        AccountingFixture::SetUp();
        // Every amount starts at 9, so an account that was written with zeros can be told from one
        // that was not touched.
        runAll(t->db, {QStringLiteral("update NCONT122024 set SOLDID = 9, SOLDIC = 9, RULAJPD = 9, RULAJPC = 9")});
    }
    // The name is fixed, so a second call within a test overwrites the first workbook. The file
    // has to be imported before the next one is made.
    QString file(const QList<QVariantList>& rows)
    {
        const QString path = t->dir.filePath(QStringLiteral("solduri.xlsx"));
        writeWorkbook(path, rows);
        return path;
    }
    // Without columns given, the symbol is taken from the first column and the four amounts from
    // the next four. The workbook is declared before the call and stays open until the import has
    // finished with its sheet.
    setup::OpeningImport import(const QString& path, const setup::OpeningColumns& columns = {})
    {
        platform::files::Workbook book(path);
        platform::db::Transaction wTrans(t->db);
        return setup::importOpeningBalances(wTrans, mesaje, book.firstSheet(), columns, QStringLiteral("122024"), {});
    }
    // The amounts come in the order of the sheet's columns: opening debit, opening credit, debit
    // turnover, credit turnover.
    QString balances(const char* symbol)
    {
        return scalar(QStringLiteral("select SOLDID || ' ' || SOLDIC || ' ' || RULAJPD || ' ' || RULAJPC from NCONT122024 "
                                     "where DENCONT = '%1'")
                          .arg(QLatin1String(symbol)));
    }
};

TEST_F(OpeningImportDb, NumberAndTextAmountsReachTheWorkingMonthsAccounts)
{
    const QVariant none;
    // The heading gets no special treatment: "Cont" is looked up like any symbol and not found.
    // The text beside 999 causes no error because the account is unknown. The row without a symbol
    // is skipped and not listed, whatever its amounts.
    const setup::OpeningImport r = import(file({
        {QStringLiteral("Cont"), QStringLiteral("Sold D"), QStringLiteral("Sold C"), QStringLiteral("Rulaj D"), QStringLiteral("Rulaj C")},
        {QStringLiteral("401"), 100.5, 0.0, none, 7.0},
        {QStringLiteral(" 401.a "), QStringLiteral("1.234,50"), QStringLiteral(" 12,5 "), QStringLiteral("-3"), QStringLiteral("")},
        {QStringLiteral("999"), QStringLiteral("nu se citeste")},
        {none, 55.0, 55.0, 55.0, 55.0},
        {QStringLiteral("411"), 1.0},
        {5121.0, none, 1234.5},
    }));
    ASSERT_TRUE(r.ok) << mesaje.lastText().toStdString();
    // The four are 401, 401.A, 411 and 5121.
    EXPECT_EQ(r.imported, 4);
    EXPECT_EQ(r.notFound, (QStringList{QStringLiteral("Cont"), QStringLiteral("999")}));
    // The debit turnover cell is missing and writes 0 over the 9.
    EXPECT_EQ(balances("401"), u"100.50 0.00 0.00 7.00");
    // The point groups thousands and the comma marks decimals, so "1.234,50" is 1234.50. Blanks
    // around an amount are ignored and an empty text counts as 0. The symbol " 401.a " was found
    // despite its case and blanks.
    EXPECT_EQ(balances("401.A"), u"1234.50 12.50 -3.00 0.00");
    EXPECT_EQ(balances("411"), u"1.00 0.00 0.00 0.00");   // a parent is written too
    // The symbol was a number cell holding 5121.0 and is matched as "5121", without decimals.
    EXPECT_EQ(balances("5121"), u"0.00 1234.50 0.00 0.00");
    EXPECT_EQ(balances("4111"), u"9.00 9.00 9.00 9.00");   // no row names it
    // The import writes the month's table and leaves the master chart as it was.
    EXPECT_EQ(scalar(QStringLiteral("select SOLDID from NCONT where DENCONT = '401'")), u"0.00");
    EXPECT_TRUE(mesaje.empty());
}

// Column positions count from 0, so {2, 0, 5, 6, 7} reads the symbol from C and the opening debit
// from A. The "x" in B belongs to no column and is not read.
TEST_F(OpeningImportDb, TheColumnsAreTakenWhereTheUserSaysAndMissingOnesWriteZero)
{
    // symbol in C, opening debit in A; the other amounts' columns hold nothing
    const setup::OpeningImport r = import(file({{42.0, QStringLiteral("x"), QStringLiteral("401")}}), {2, 0, 5, 6, 7});
    ASSERT_TRUE(r.ok);
    // The last three zeros replace the 9s of SetUp: a missing column overwrites the amount instead
    // of leaving it.
    EXPECT_EQ(balances("401"), u"42.00 0.00 0.00 0.00");
}

TEST_F(OpeningImportDb, AWordInAnAmountCellUndoesEveryRowAndIsShown)
{
    // "12.5" and "1,234.50" look like numbers but do not fit the format, where the comma is the
    // decimal sign. They are refused rather than read as some other amount.
    for (const QVariant& bad : {QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("12.5")), QVariant(QStringLiteral("1,234.50"))}) {
        // The log is shared by the three turns, so without clearing it an earlier message could
        // satisfy the checks below.
        mesaje.log.clear();
        const setup::OpeningImport r = import(file({{QStringLiteral("401"), 1.0}, {QStringLiteral("5121"), 2.0, bad}}));
        EXPECT_FALSE(r.ok);
        // The row of 401 is correct and comes before the bad one, yet it still reads 9: the import
        // takes effect as a whole or not at all.
        EXPECT_EQ(balances("401"), u"9.00 9.00 9.00 9.00") << bad.toString().toStdString();
        ASSERT_FALSE(mesaje.empty());
        EXPECT_EQ(mesaje.last().titlu, u" ");
        // The message quotes the cell's text, which lets the user find it in the sheet.
        EXPECT_TRUE(mesaje.last().text.contains(bad.toString())) << mesaje.last().text.toStdString();
    }
}

// Loading the file and importing it are two steps: IncarcaFisierul must succeed before the button
// has a sheet to import.
TEST_F(OpeningImportDb, TheWindowListsTheMissingSymbolsAfterItsHeading)
{
    auto* w = ts.registry.sharedWindow<setup::TForm128>();
    w->show();
    ASSERT_TRUE(w->IncarcaFisierul(file({{QStringLiteral("401"), 5.0}, {QStringLiteral("777")}})));
    w->LMDButton10Click();
    EXPECT_EQ(w->cxMemo1->toPlainText(), u"Conturi care nu au fost gasite:\n777");
    // An unknown symbol does not stop the import. 777 is listed and 401 is still written.
    EXPECT_EQ(balances("401"), u"5.00 0.00 0.00 0.00");
    // A path that does not exist makes the load return false and shows a message.
    EXPECT_FALSE(w->IncarcaFisierul(t->dir.filePath(QStringLiteral("lipsa.xlsx"))));
    EXPECT_TRUE(ts.mesaje.lastText().contains(QStringLiteral("nu exista")));
}

} // namespace
