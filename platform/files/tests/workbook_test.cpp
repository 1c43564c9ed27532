// Reading .xlsx and .xls files into neutral cell texts: real files written by
// spreadsheet libraries, hand-made packages for what those never write, and the
// damaged and unreadable files.
#include "platform/files/tests/zip_fixture.h"
#include "platform/files/workbook.h"
#include "platform/testing/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

using namespace platform::files;
using platform::files::test::workbookParts;
using platform::files::test::writeZip;

namespace {

// The folder comes from a macro set by the build and is joined to the rest at compile time.
QString fixture(const char* name)
{
    return QStringLiteral(KORVANE_TEST_DIR "/fixtures/") + QLatin1String(name);
}

// Every row of a sheet as one text, cells joined by "|".
QStringList dump(Worksheet& sheet)
{
    QStringList rows;
    for (int r = 0; r < sheet.rowCount(); ++r)
        rows << sheet.row(r).join(u'|');
    return rows;
}

// Reads all the rows instead of only opening the book, since damage inside a sheet may show up
// only then. Gives an empty text when nothing fails, which no expected message matches; an
// exception of another type passes through to the test.
QString errorOf(const QString& path)
{
    try {
        Workbook book(path);
        dump(book.firstSheet());
    } catch (const SpreadsheetError& e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(Workbook, XlsFileOfBothDateSystems)
{
    Workbook book(fixture("articole.xls"));
    ASSERT_EQ(book.sheetCount(), 2);
    EXPECT_EQ(book.sheetName(1), QStringLiteral("Al doilea"));
    Worksheet& s = book.firstSheet();
    EXPECT_EQ(s.name(), QStringLiteral("Articole"));
    // A row without cells gives an empty text, and a lone cell in column G is preceded by six
    // empty places. The last four rows walk serials over the start of 1900, including its false 29
    // February.
    const QStringList expected = {
        "Cod|Denumire|Pret|Data|Cantitate",
        "ABC|Șurub M8 ăîâț|12.5|2024-03-05|10",
        "X12 45||1234.5|2024-03-05 14:30:15|-3",
        "",
        "||||||departe",
        "0.1|123456789012|12:00:00",
        "|||1900-01-01",
        "|||1900-02-28",
        "|||1900-02-29",
        "|||1900-03-01",
    };
    EXPECT_EQ(dump(s), expected);
    EXPECT_EQ(book.sheet(1).cell(0, 0), QStringLiteral("b2"));

    // The same dates, stored from 1904, must give the same texts, so the reader has to take the
    // date system from each workbook.
    Workbook book1904(fixture("articole_1904.xls"));
    EXPECT_EQ(book1904.firstSheet().cell(1, 3), QStringLiteral("2024-03-05"));
    EXPECT_EQ(book1904.firstSheet().cell(2, 3), QStringLiteral("2024-03-05 14:30:15"));
}

TEST(Workbook, XlsNumbersAreToldFromTextsAndDates)
{
    Workbook book(fixture("articole.xls"));
    Worksheet& s = book.firstSheet();
    EXPECT_TRUE(s.isNumber(1, 2));    // 12.5
    EXPECT_FALSE(s.isNumber(1, 3));   // a date
    EXPECT_FALSE(s.isNumber(1, 0));   // text
}

// row() and cell() treat gaps differently: a missing row is empty and may be asked for, while a
// missing cell throws with its place named.
TEST(Workbook, RowsGrowAndMissingCellsAreErrors)
{
    Workbook book(fixture("articole.xls"));
    Worksheet& s = book.firstSheet();
    EXPECT_TRUE(s.row(3).isEmpty());
    EXPECT_THROW(s.cell(3, 0), SpreadsheetError);
    try {
        // Row 1 has five cells, A to E, so index 5 is the first one missing. The message counts
        // rows from 1 and names columns by letter: "Randul 2", "coloana F".
        s.cell(1, 5);
        FAIL();
    } catch (const SpreadsheetError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Randul 2 din foaia \"Articole\" nu are celula din coloana F."));
    }
    // The sheet has 10 rows; asking for index 14 extends it to 15. The count must therefore be
    // checked after this call.
    EXPECT_TRUE(s.row(14).isEmpty());
    EXPECT_EQ(s.rowCount(), 15);
    // Letters count from A with no zero digit, so Z is followed by AA. XFD is 24 * 676 + 6 * 26 +
    // 4 = 16384, which is index 16383, the last column of an .xlsx sheet.
    EXPECT_EQ(columnLetters(0), QStringLiteral("A"));
    EXPECT_EQ(columnLetters(26), QStringLiteral("AA"));
    EXPECT_EQ(columnLetters(16383), QStringLiteral("XFD"));
}

TEST(Workbook, XlsxWrittenByASpreadsheetLibrary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("date.xlsx"));
    {
        lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
        lxw_format* date = workbook_add_format(wb);
        // Only the cell format makes a number a date: 2024-03-05 is stored as 45356 and would be
        // read as that number without it.
        format_set_num_format(date, "dd.mm.yyyy");
        lxw_format* stamp = workbook_add_format(wb);
        format_set_num_format(stamp, "dd/mm/yy hh:mm:ss");
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Parteneri");
        worksheet_write_string(ws, 0, 0, "Denumire", nullptr);
        worksheet_write_string(ws, 0, 1, "Suma", nullptr);
        worksheet_write_string(ws, 1, 0, "Țesătoria Șiret", nullptr);
        worksheet_write_number(ws, 1, 1, 1234.5, nullptr);
        lxw_datetime d{2024, 3, 5, 0, 0, 0};
        worksheet_write_datetime(ws, 1, 2, &d, date);
        lxw_datetime t{2024, 3, 5, 14, 30, 15};
        worksheet_write_datetime(ws, 1, 3, &t, stamp);
        worksheet_write_string(ws, 2, 0, "Țesătoria Șiret", nullptr);   // the same shared string again
        // The result is stored beside the formula, 2 * 1234.5 = 2469, and the reader is expected
        // to give that stored value.
        worksheet_write_formula_num(ws, 2, 1, "=B2*2", nullptr, 2469);
        worksheet_write_boolean(ws, 2, 2, 1, nullptr);
        // Only the first cell of the merged range holds the text; the other two must add no empty
        // places to the row.
        worksheet_merge_range(ws, 3, 0, 3, 2, "unite", nullptr);
        worksheet_write_number(ws, 5, 4, 0.1 + 0.2, nullptr);
        lxw_worksheet* second = workbook_add_worksheet(wb, "Alta");
        worksheet_write_number(second, 0, 0, 7, nullptr);
        // The file is written only here, and the call also frees the workbook, its sheets and
        // formats, so the reading has to come after it.
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }
    Workbook book(path);
    ASSERT_EQ(book.sheetCount(), 2);
    const QStringList expected = {
        "Denumire|Suma",
        "Țesătoria Șiret|1234.5|2024-03-05|2024-03-05 14:30:15",
        "Țesătoria Șiret|2469|1",
        "unite",
        "",
        "||||0.3",   // the writer keeps 16 significant digits
    };
    EXPECT_EQ(dump(book.firstSheet()), expected);
    EXPECT_EQ(book.sheet(1).cell(0, 0), QStringLiteral("7"));
    // numbers (a formula's too) are told from texts, dates and ticks
    Worksheet& s = book.firstSheet();
    EXPECT_TRUE(s.isNumber(1, 1));
    EXPECT_TRUE(s.isNumber(2, 1));
    EXPECT_FALSE(s.isNumber(0, 1));
    EXPECT_FALSE(s.isNumber(1, 2));
    EXPECT_FALSE(s.isNumber(2, 2));
    // Row 4 has no cells: isNumber answers false for a missing cell, where cell() would throw.
    EXPECT_FALSE(s.isNumber(4, 0));
}

TEST(Workbook, XlsxPartsOtherWritersUse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("manual.xlsx"));
    // A cell's s attribute is an index into cellXfs, not a format number: s="1" leads to the
    // custom format 164, s="2" to the built-in date and time format 22.
    const std::string styles = R"(<numFmts count="1"><numFmt numFmtId="164" formatCode="dd\.mm\.yyyy"/></numFmts>
<cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="22"/></cellXfs>)";
    // The second string is split into formatted runs that must be joined, "bo" and "gat", without
    // the phonetic text in rPh. _x000D_ is the escaped form of a carriage return.
    const std::string strings = R"(<si><t>simplu</t></si><si><r><t>bo</t></r><r><rPr><b/></rPr><t>gat</t></r><rPh><t>x</t></rPh></si>
<si><t>rand_x000D_nou</t></si>)";
    // Rows and cells without an r attribute take the next place in order, and r="5" after two rows
    // leaves two empty ones. B5 likewise leaves A empty. With the 1904 system 43894.5 is noon on
    // 2024-03-05, an ISO date at midnight loses its time, and 1E+3 is written out as 1000.
    const std::string data = R"(<row><c t="s"><v>0</v></c><c t="s"><v>1</v></c><c t="s"><v>2</v></c></row>
<row><c s="1"><v>43894</v></c><c s="2"><v>43894.5</v></c><c t="inlineStr"><is><t>inline</t></is></c><c t="str"><f>A1</f><v>calculat</v></c></row>
<row r="5"><c r="B5" t="d"><v>2024-03-05T00:00:00</v></c><c r="C5" t="e"><v>#DIV/0!</v></c><c r="D5"><v>1E+3</v></c></row>)";
    writeZip(path, workbookParts(data, R"(<workbookPr date1904="1"/>)", strings, styles));
    Workbook book(path);
    const QStringList expected = {
        "simplu|bogat|rand\rnou",
        "2024-03-05|2024-03-05 12:00:00|inline|calculat",
        "",
        "",
        "|2024-03-05|#DIV/0!|1000",
    };
    EXPECT_EQ(dump(book.firstSheet()), expected);
}

TEST(Workbook, LastRowOfASheetAndLongTexts)
{
    QTemporaryDir dir;
    const QString last = dir.filePath(QStringLiteral("ultimul.xlsx"));
    const std::string longText(40000, 'x');
    // Only two rows are stored, in the first and last places an .xlsx sheet has, yet the count
    // must cover everything between them. The text is longer than the 32767 characters Excel
    // allows in a cell, and the reader must not cut it.
    writeZip(last, workbookParts(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>)" + longText
                                 + R"(</t></is></c></row><row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)"));
    Workbook book(last);
    Worksheet& s = book.firstSheet();
    EXPECT_EQ(s.rowCount(), 1048576);
    EXPECT_EQ(s.cell(0, 0).size(), 40000);
    EXPECT_EQ(s.cell(1048575, 16383), QStringLiteral("1"));

    const QString beyond = dir.filePath(QStringLiteral("dincolo.xlsx"));
    // One row past the format's end must be an error, not a larger sheet.
    writeZip(beyond, workbookParts(R"(<row r="1048577"><c><v>1</v></c></row>)"));
    EXPECT_TRUE(errorOf(beyond).contains(QLatin1String("1.048.576 randuri"))) << errorOf(beyond).toStdString();
}

TEST(Workbook, UnreadableFilesGiveTheirCause)
{
    QTemporaryDir dir;
    // Returns the path, so a case can create its file while the table below is being filled. The
    // file is closed on return, before the reader opens it.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        const QString p = dir.filePath(QLatin1String(name));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return p;
    };
    const QString good = dir.filePath(QStringLiteral("bun.xlsx"));
    writeZip(good, workbookParts(R"(<row><c t="inlineStr"><is><t>a</t></is></c></row>)"));
    QFile goodFile(good);
    goodFile.open(QIODevice::ReadOnly);
    const QByteArray goodBytes = goodFile.readAll();
    QFile xls(fixture("articole.xls"));
    xls.open(QIODevice::ReadOnly);
    const QByteArray xlsBytes = xls.readAll();

    // If the good file failed to read, the copies cut from it would prove nothing; an exception
    // here ends the test.
    Workbook(good).firstSheet();   // the base of the damaged copies reads

    // A sound zip without a workbook part, like any other Office document, must be told apart from
    // a damaged workbook.
    auto docx = workbookParts("");
    docx.erase("xl/workbook.xml");
    docx.erase("_rels/.rels");
    writeZip(dir.filePath(QStringLiteral("document.docx")), docx);
    // The c element is never closed. The package around it is sound, so the failure can come only
    // from parsing the sheet.
    auto broken = workbookParts(R"(<row><c><v>1</v></row>)");
    writeZip(dir.filePath(QStringLiteral("xml.xlsx")), broken);

    struct Case {
        QString path;
        const char* says;
    };
    // The half file loses the zip's central directory, which stands at the end. The one starting
    // with PK has the first letters of a zip and no archive behind them, so it counts as damaged,
    // whereas plain text is not a workbook at all.
    const Case cases[] = {
        {dir.filePath(QStringLiteral("lipsa.xlsx")), "nu exista"},
        {dir.path(), "este un folder"},
        {write("gol.xlsx", {}), "este gol"},
        {write("text.xlsx", "Cod;Denumire\n1;a\n"), "nu este un registru Excel"},
        {dir.filePath(QStringLiteral("document.docx")), "nu este un registru Excel"},
        {write("taiat.xlsx", goodBytes.left(goodBytes.size() / 2)), "deteriorat"},
        {write("zgomot.xlsx", "PK" + QByteArray(3000, '\x5a')), "deteriorat"},
        {dir.filePath(QStringLiteral("xml.xlsx")), "deteriorat"},
        {write("taiat.xls", xlsBytes.left(1500)), "deteriorat"},
        {write("ole.xls", QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, '\0')), "deteriorat"},
        {fixture("protejat.xlsx"), "protejat cu parola"},
    };
    for (const Case& c : cases) {
        const QString message = errorOf(c.path);
        EXPECT_TRUE(message.contains(QLatin1String(c.says))) << c.path.toStdString() << ": " << message.toStdString();
    }
}
