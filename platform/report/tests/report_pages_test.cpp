// Pages laid out one at a time from their checkpoints must be the pages of the
// whole report: in any order, with groups, carried-forward totals, hooks that
// change the layout or keep a running value, sub-reports and labels.
#include "platform/report/report.h"
#include "platform/report/row_buffer.h"
#include "platform/report/tests/report_test_support.h"

#include <algorithm>
#include <numeric>
#include <gtest/gtest.h>
#include <random>

using namespace platform::report;
using platform::report::test::kLedger;
using platform::report::test::ledgerRows;
using platform::report::test::registerLedgerHooks;
using platform::report::test::reportFromJson;

namespace {

// A page as text, fonts resolved: the font tables of two runs number fonts apart.
QStringList describe(const Page& page, const QVector<Font>& fonts)
{
    QStringList out;
    for (const DrawOp& op : page.ops) {
        const Font f = op.font >= 0 ? fonts.value(op.font) : Font{};
        out << QStringLiteral("%1 %2,%3 %4x%5 [%6] %7/%8/%9 %10 %11 %12")
                   .arg(op.kind)
                   .arg(op.rect.x())
                   .arg(op.rect.y())
                   .arg(op.rect.width())
                   .arg(op.rect.height())
                   .arg(op.text, op.font >= 0 ? f.family : QString())
                   .arg(f.size)
                   .arg(f.bold)
                   .arg(op.flags)
                   .arg(op.width)
                   .arg(op.item);
    }
    return out;
}

// Every page of paginate() equals the same page of generate(), asked for from the
// last to the first, then in a shuffled order, then all in one run.
void expectSamePages(Report& report, const char* name)
{
    SCOPED_TRACE(name);
    const Document whole = report.generate();
    ReportPages pages = report.paginate();
    ASSERT_EQ(pages.pageCount(), whole.pageCount());
    ASSERT_GE(whole.pageCount(), 3) << "too short to show anything";

    auto expectPage = [&](int k) {
        EXPECT_EQ(describe(pages.page(k), pages.fonts()), describe(whole.pages[k], whole.fonts)) << "page " << k + 1;
    };
    for (int k = whole.pageCount() - 1; k >= 0; --k)
        expectPage(k);
    std::vector<int> order(whole.pageCount());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (int k : order)
        expectPage(k);
    int next = 0;
    pages.forEachPage(0, pages.pageCount() - 1, [&](int k, const Page& page, const QVector<Font>& fonts) {
        EXPECT_EQ(k, next++);
        EXPECT_EQ(describe(page, fonts), describe(whole.pages[k], whole.fonts)) << "page " << k + 1;
    });
    EXPECT_EQ(next, whole.pageCount());
}

struct Balance {
    double value = 0;
};

// The shared ledger (groups repeated on each page, page and group totals, the
// carried-forward line) with two hooks more: one keeps a running balance, the
// other moves an item on some records only, the others keeping its place.
Report ledger(const Pipeline& rows, Balance& balance)
{
    Report report = reportFromJson(kLedger);
    registerLedgerHooks(report);
    report.bind("pdate", &rows);
    report.item("cont").beforePrint = "indent";
    Item sold;
    sold.name = "sold";
    sold.rect = QRectF(40, 0, 25, 5);
    sold.beforePrint = "sold";
    report.layout().detail.items.push_back(sold);
    report.keepState(balance);
    report.registerHook("indent", [](HookContext& c) {
        if (c.record.row() % 5 == 0)
            c.item->rect.moveLeft(10 + c.record.row() % 3);
    });
    report.registerHook("sold", [&balance](HookContext& c) {
        if (c.record.row() == 0)
            balance = {};
        balance.value += c.record.value("valoare").toDouble();
        c.item->text = QString::number(balance.value, 'f', 2);
    });
    return report;
}

const QStringList kAccounts{"401", "411", "512", "5311"};

// A small page, so that few records fill it.
QByteArray smallPage(const char* bands)
{
    return QByteArray(R"({ "name": "r", "pipeline": "p", "font": {"family": "DejaVu Sans", "size": 8},
      "page": { "size": "custom", "width": 100, "height": 60, "margins": [5, 5, 5, 5] }, )") + bands + " }";
}

} // namespace

TEST(ReportPages, EachPageAloneIsThePageOfTheWholeReport)
{
    const TablePipeline table = ledgerRows(9, kAccounts);
    {
        Balance balance;
        Report report = ledger(table, balance);
        expectSamePages(report, "ledger from a table");
    }
    {
        RowBuffer buffer(table.fieldNames());
        for (int r = 0; r < table.rowCount(); ++r)
            buffer.addRow({table.value(r, 0), table.value(r, 1)});
        Balance balance;
        Report report = ledger(buffer, balance);
        expectSamePages(report, "ledger from a row buffer");
    }
    {   // groups that move whole to the next page
        Report report(parseLayout(smallPage(R"(
          "groups": [ { "name": "g", "field": "g", "keepTogether": true, "header": { "height": 5, "items": [
            { "name": "h", "kind": "field", "field": "g", "x": 0, "y": 0, "w": 20, "h": 5 } ] } } ],
          "detail": { "height": 5, "items": [ { "name": "d", "kind": "field", "field": "n", "x": 0, "y": 0, "w": 20, "h": 5 } ] })")));
        TablePipeline rows({"g", "n"});
        for (int i = 0; i < 40; ++i)
            rows.addRow({QString("G%1").arg(i / (3 + i % 4)), i});
        report.bind("p", &rows);
        expectSamePages(report, "keep together");
    }
    {   // a sub-report long enough to cross pages under one master record
        Report report(parseLayout(smallPage(R"(
          "detail": { "height": 5, "items": [ { "name": "nrdoc", "kind": "field", "field": "nrdoc", "x": 0, "y": 0, "w": 20, "h": 5 } ] },
          "subReports": [ { "name": "jurnal", "pipeline": "pjurnal", "link": { "id": "id" },
            "detail": { "height": 5, "items": [ { "name": "debit", "kind": "field", "field": "debit", "x": 10, "y": 0, "w": 20, "h": 5 } ] },
            "footer": { "height": 5, "items": [ { "name": "total", "kind": "sum", "field": "valoare", "scope": "subreport",
              "format": ",0.00", "x": 40, "y": 0, "w": 20, "h": 5 } ] } } ])")));
        TablePipeline docs({"nrdoc", "id"});
        TablePipeline journal({"id", "debit", "valoare"});
        for (int d = 1; d <= 4; ++d) {
            docs.addRow({QString("T%1").arg(d), d});
            for (int j = 0; j < d * 5; ++j)
                journal.addRow({d, QString("37%1").arg(j), 1.5 * j});
        }
        report.bind("p", &docs);
        report.bind("pjurnal", &journal);
        expectSamePages(report, "sub-report");
    }
    {   // labels three across
        Report report(parseLayout(smallPage(R"("detail": { "height": 25, "columns": 3, "items": [
            { "name": "eticheta", "kind": "field", "field": "n", "x": 2, "y": 2, "w": 20, "h": 5 },
            { "name": "cod", "kind": "barcode", "symbology": "code128", "field": "n", "x": 2, "y": 8, "w": 25, "h": 10 } ] })")));
        TablePipeline rows({"n"});
        for (int i = 1; i <= 20; ++i)
            rows.addRow({QString("KRV%1").arg(i)});
        report.bind("p", &rows);
        expectSamePages(report, "labels");
    }
}

TEST(ReportPages, PagesKeepTheLayoutAsItWasWhenTheyWereLaidOut)
{
    const TablePipeline rows = ledgerRows(9, kAccounts);
    Balance balance;
    Report report = ledger(rows, balance);
    ReportPages pages = report.paginate();
    const QStringList before = describe(pages.page(2), pages.fonts());
    report.setText("pagina", "schimbat");
    balance.value = 1e6;   // a running value is taken from the page's checkpoint
    EXPECT_EQ(describe(pages.page(2), pages.fonts()), before);
}

TEST(ReportPages, NoRecordsNoPages)
{
    const TablePipeline rows({"cont", "valoare"});
    Balance balance;
    Report report = ledger(rows, balance);
    ReportPages pages = report.paginate();
    EXPECT_TRUE(pages.isEmpty());
    pages.forEachPage(0, 5, [](int, const Page&, const QVector<Font>&) { ADD_FAILURE() << "no page"; });
    EXPECT_TRUE(ReportPages().isEmpty());
    report.layout().printWhenEmpty = true;
    EXPECT_EQ(report.paginate().pageCount(), 1);
}
