// Reports rendered to PDF and read back as text with pdftotext; the expected text
// under golden/ was reviewed by hand. KORVANE_UPDATE_GOLDEN=1 rewrites it.
#include "platform/report/report.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::report;

namespace {

// Set at compile time, so layouts and expected texts are found whatever folder the tests run from.
const QString kDir = QStringLiteral(REPORT_TEST_DIR);

// A failure comes back as text instead of stopping the test, so a missing tool or a timeout of 30
// seconds shows up in the comparison that follows, with the program's own error output.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Gives -1 when the output has no page count, as when pdfinfo itself fails, so no expected count
// can match by accident.
int pdfPages(const QString& pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// An ASSERT here leaves this helper only; the test that called it goes on with its next line.
void expectGolden(const QString& pdf, const QString& golden)
{
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    const QString path = kDir + "/golden/" + golden;
    // The output file closes at the end of this block, before the same path is opened for reading.
    // In this mode the comparison below therefore reads back the text just written.
    if (qEnvironmentVariableIsSet("KORVANE_UPDATE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(text.toStdString(), QString::fromUtf8(in.readAll()).toStdString());
}

Report testLayout(const char* file)
{
    return Report(loadLayout(kDir + "/layouts/" + file));
}

// Ten labels with codes KRV1001 to KRV1010. Labels 1, 3, 5 and so on are active, which gives the
// pixel checks a ticked box on label 1 and an empty one on label 2.
TablePipeline labelRows()
{
    TablePipeline rows({"denumire", "codbare", "activ"});
    const char* names[] = {"Șurub M6x20", "Piuliță M6", "Șaibă 6 mm", "Dop plastic", "Cheie fixă 10",
                           "Bolț 8x40", "Diblu 6", "Clemă cablu", "Bandă izolatoare", "Știft 4x20"};
    for (int i = 0; i < 10; ++i)
        rows.addRow({QString::fromUtf8(names[i]), QStringLiteral("KRV%1").arg(1001 + i), i % 2 == 0 ? "T" : ""});
    return rows;
}

// 45 rows, 15 for each of three days, already in day order so that the rows of one day stand
// together.
TablePipeline journalRows()
{
    TablePipeline rows({"data", "nrdoc", "observatii", "debit", "credit", "valoare"});
    const char* text[] = {"Factura furnizor", "Incasare client", "Plata furnizor", "Bon consum", "Storno factura"};
    const char* debit[] = {"371", "5121", "401", "601", "371"};
    const char* credit[] = {"401", "4111", "5121", "371", "401"};
    for (int day = 0; day < 3; ++day)
        for (int i = 0; i < 15; ++i) {
            // Counts on across days, so numbers run from D100 to D144. Each fifth row is negative:
            // k = 4 gives -(1000 + 550) = -1550, which makes the totals go down as well as up.
            const int k = day * 15 + i;
            const double value = (k % 5 == 4 ? -1 : 1) * (1000.0 + 137.5 * k);
            rows.addRow({QDate(2024, 1, 2 + day), QStringLiteral("D%1").arg(100 + k), text[k % 5], debit[k % 5],
                         credit[k % 5], value});
        }
    return rows;
}

void registerJournalHooks(Report& report)
{
    report.registerHook("antetReport", [](HookContext& c) {
        // This hook works on the whole band, so it finds the two carried-forward items by name.
        for (Item& it : c.band.items)
            if (it.name == "captieReport" || it.name == "report") {
                // Page 1 has nothing carried forward and hides both items. On page 2 the caption
                // becomes "Report pagina 1:", while the amount keeps the text it had.
                it.visible = c.page > 1;
                it.text = it.name == "captieReport" ? QStringLiteral("Report pagina %1:").arg(c.page - 1) : it.text;
            }
    });
    report.registerHook("captieZi", [](HookContext& c) {
        const QString day = c.record.value("data").toDate().toString("dd.MM.yyyy");
        // A day that runs over a page break gets the continuation caption when its header is
        // printed again.
        c.item->text = c.groupContinued ? "Continuare ziua " + day + "..." : "Ziua " + day;
    });
}

// The journal register over `rows`, with its hooks and company.
Report journalReport(const TablePipeline& rows)
{
    Report report = testLayout("registru.json");
    // The rows are bound by address and read when the report is generated, so the caller has to
    // keep them alive until its pages are done.
    report.bind("pregjurn", &rows);
    registerJournalHooks(report);
    report.setText("lblFirma", "SC Exemplu Mobila SRL");
    return report;
}

// Written to PDF, the journal's three pages read as the text reviewed by hand.
void expectJournalPdf(PageSource& pages)
{
    // Stops here on a wrong count, before a PDF is written.
    ASSERT_EQ(pages.pageCount(), 3);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("registru.pdf");
    ASSERT_TRUE(writePdf(pages, pdf));
    EXPECT_EQ(pdfPages(pdf), 3);
    expectGolden(pdf, "registru.txt");
}

} // namespace

// Compares the text first, then looks at pixels, because extracted text cannot show whether bars
// and ticks were drawn.
TEST(ReportGolden, LabelSheetInFourColumns)
{
    Report report = testLayout("etichete.json");
    TablePipeline rows = labelRows();
    report.bind("pcodb", &rows);
    const Document doc = report.generate();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("etichete.pdf");
    QString error;
    ASSERT_TRUE(writePdf(doc, pdf, &error)) << error.toStdString();
    EXPECT_EQ(pdfPages(pdf), 1);
    expectGolden(pdf, "etichete.txt");

    // the first label as printed: bars inside the barcode box, a ticked box, an empty one on label 2
    run("pdftoppm", {"-r", "100", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, dir.filePath("p")});
    const QImage page(dir.filePath("p.png"));
    ASSERT_FALSE(page.isNull());
    // 100 dots an inch over 25.4 mm an inch, about 3.94 pixels a millimetre.
    const double dpmm = 100 / 25.4;
    // The share of pixels darker than middle grey in a rectangle given in millimetres from the
    // page's top left corner: 0 is blank, 1 is solid.
    auto darkShare = [&](double x, double y, double w, double h) {
        int dark = 0, all = 0;
        for (int py = qRound(y * dpmm); py < qRound((y + h) * dpmm); ++py)
            for (int px = qRound(x * dpmm); px < qRound((x + w) * dpmm); ++px, ++all)
                dark += qGray(page.pixel(px, py)) < 128;
        return double(dark) / all;
    };
    // 48.5 mm a label, so the box looked at on label 2 starts at 8 + 48.5 + 3.8 = 60.3 mm.
    const double labelW = 194.0 / 4;
    // Both bounds are needed: a solid block would pass the first, and an empty box the second.
    EXPECT_GT(darkShare(8 + 4, 10 + 9, 40, 12), 0.3);                  // bars
    EXPECT_LT(darkShare(8 + 4, 10 + 9, 40, 12), 0.7);                  // and gaps between them
    EXPECT_GT(darkShare(8 + 3.8, 10 + 28.8, 2.4, 2.4), 0.1);           // tick in label 1
    EXPECT_LT(darkShare(8 + labelW + 3.8, 10 + 28.8, 2.4, 2.4), 0.01); // label 2 is not active
    // Ten labels in four columns fill two rows and half of a third, so the last column is blank
    // from there down.
    EXPECT_LT(darkShare(8 + 3 * labelW + 2, 10 + 35 + 34 * 2, 40, 20), 0.01); // past the 10th label
}

TEST(ReportGolden, JournalWithDayTotalsAndCarriedForwardOverThreePages)
{
    const TablePipeline rows = journalRows();
    Report report = journalReport(rows);
    const Document doc = report.generate();
    // Gives the finished document the same interface as the pages laid out on demand, so both
    // journal tests share one check.
    DocumentPages pages(doc);
    expectJournalPdf(pages);
}

// Uses the same expected text as the test above, so a page laid out again from its checkpoint has
// to read the same as in one full run.
TEST(ReportGolden, JournalWrittenPageByPageIsTheSameJournal)
{
    const TablePipeline rows = journalRows();
    Report report = journalReport(rows);
    // Pages are laid out again while the PDF is written, so the report and its rows must still be
    // in scope then.
    ReportPages pages = report.paginate();
    expectJournalPdf(pages);
}

TEST(ReportGolden, CustomPaperKeepsItsSizeInPdf)
{
    Report report = testLayout("registru.json");
    // ExactMatch keeps Qt from replacing the size with a standard paper close to it.
    report.layout().page.size = QPageSize(QSizeF(350, 305), QPageSize::Millimeter, "Custom", QPageSize::ExactMatch);
    report.layout().page.orientation = QPageLayout::Portrait;
    TablePipeline rows = journalRows();
    report.bind("pregjurn", &rows);
    registerJournalHooks(report);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("mare.pdf");
    ASSERT_TRUE(writePdf(report.generate(), pdf));
    // 350 / 25.4 * 72 is 992.1 and 305 / 25.4 * 72 is 864.6, so the height may print as 864 or
    // 865.
    const QString info = run("pdfinfo", {pdf});
    // 350 x 305 mm in points
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+992(\\.\\d+)? x 86[45](\\.\\d+)? pts"))) << info.toStdString();
    // The same 45 rows take three pages on the layout's own paper, so a count of 2 shows that the
    // new size also reached the layout.
    EXPECT_EQ(pdfPages(pdf), 2);
}

// The folder does not exist, so writePdf must return false and say why in the error text.
TEST(ReportGolden, UnwritablePathIsReportedNotCrashed)
{
    Report report = testLayout("etichete.json");
    TablePipeline rows = labelRows();
    report.bind("pcodb", &rows);
    QString error;
    EXPECT_FALSE(writePdf(report.generate(), "/nonexistent-folder/x.pdf", &error));
    EXPECT_FALSE(error.isEmpty());
}
