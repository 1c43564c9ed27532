// Pages laid out one at a time from their checkpoints must be the pages of the
// whole report: in any order, with groups, carried-forward totals, hooks that
// change the layout or keep a running value, sub-reports and labels.
#include "platform/report/report.h"
#include "platform/report/row_buffer.h"
#include "platform/report/tests/report_test_support.h"

#include <QDate>
#include <algorithm>
#include <numeric>
#include <gtest/gtest.h>
#include <random>

using namespace platform::report;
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

// Groups repeated on each page, page and group totals, the carried-forward line;
// the page header's hook moves and hides items, a detail hook keeps a running
// balance, another moves an item on some records only (the others keep its place).
const char* kLedger = R"({
  "name": "rtest", "pipeline": "pdate",
  "page": { "size": "custom", "width": 100, "height": 60, "margins": [5, 5, 5, 5] },
  "font": { "family": "DejaVu Sans", "size": 7 },
  "pageHeader": { "height": 10, "beforePrint": "antet", "items": [
    { "name": "pagina", "x": 0, "y": 0, "w": 40, "h": 4, "text": "Pagina {page} din {pages}" },
    { "name": "captieReport", "x": 40, "y": 0, "w": 30, "h": 4 },
    { "name": "report", "kind": "sum", "field": "valoare", "format": ",0.00", "x": 70, "y": 0, "w": 20, "h": 4 } ] },
  "groups": [ { "name": "cont", "field": "cont", "repeatHeader": true,
    "header": { "height": 5, "items": [
      { "name": "captieCont", "x": 0, "y": 0, "w": 60, "h": 5, "beforePrint": "captieCont", "font": { "bold": true } } ] },
    "footer": { "height": 5, "items": [
      { "name": "totalCont", "kind": "sum", "field": "valoare", "scope": "group", "format": ",0.00",
        "x": 70, "y": 0, "w": 20, "h": 5 } ] } } ],
  "detail": { "height": 5, "items": [
    { "name": "nrcrt", "kind": "rownumber", "scope": "group", "group": "cont", "x": 0, "y": 0, "w": 8, "h": 5 },
    { "name": "cont", "kind": "field", "field": "cont", "x": 10, "y": 0, "w": 20, "h": 5, "beforePrint": "indent" },
    { "name": "sold", "x": 40, "y": 0, "w": 25, "h": 5, "beforePrint": "sold" },
    { "name": "valoare", "kind": "field", "field": "valoare", "format": ",0.00", "x": 70, "y": 0, "w": 20, "h": 5 } ] },
  "pageFooter": { "height": 10, "items": [
    { "name": "totalPagina", "kind": "sum", "field": "valoare", "scope": "page", "format": ",0.00",
      "x": 70, "y": 0, "w": 20, "h": 4 },
    { "name": "deReportat", "kind": "sum", "field": "valoare", "format": ",0.00", "x": 70, "y": 5, "w": 20, "h": 4 } ] },
  "summary": { "height": 5, "items": [
    { "name": "totalGeneral", "kind": "sum", "field": "valoare", "format": ",0.00", "x": 70, "y": 0, "w": 20, "h": 5 } ] }
})";

template <class Rows>
void addLedgerRows(Rows& rows)
{
    int i = 0;
    for (const char* cont : {"401", "411", "512", "5311"})
        for (int r = 0; r < 9; ++r)
            rows.addRow({QString(cont), 10.0 * ++i + 0.25});
}

struct Balance {
    double value = 0;
};

void registerLedgerHooks(Report& report, Balance& balance)
{
    report.keepState(balance);
    report.registerHook("antet", [](HookContext& c) {
        for (Item& it : c.band.items)
            if (it.name == "captieReport" || it.name == "report") {
                it.visible = c.page > 1;
                it.rect.moveTop(c.page > 1 ? 5 : 0);
                if (it.name == "captieReport")
                    it.text = QString("Report pagina %1:").arg(c.page - 1);
            }
    });
    report.registerHook("captieCont", [](HookContext& c) {
        const QString cont = c.record.value("cont").toString();
        c.item->text = c.groupContinued ? "Continuare cont " + cont + "..." : "Cont " + cont;
    });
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
}

} // namespace

TEST(ReportPages, EachPageAloneIsThePageOfTheWholeReport)
{
    {
        Report report = reportFromJson(kLedger);
        TablePipeline rows({"cont", "valoare"});
        addLedgerRows(rows);
        Balance balance;
        registerLedgerHooks(report, balance);
        report.bind("pdate", &rows);
        expectSamePages(report, "ledger from a table");
    }
    {
        Report report = reportFromJson(kLedger);
        RowBuffer rows({"cont", "valoare"});
        addLedgerRows(rows);
        Balance balance;
        registerLedgerHooks(report, balance);
        report.bind("pdate", &rows);
        expectSamePages(report, "ledger from a row buffer");
    }
    {   // groups that move whole to the next page
        Report report = reportFromJson(R"({
          "name": "r", "pipeline": "p", "font": {"family": "DejaVu Sans", "size": 8},
          "page": { "size": "custom", "width": 100, "height": 60, "margins": [5, 5, 5, 5] },
          "groups": [ { "name": "g", "field": "g", "keepTogether": true,
            "header": { "height": 5, "items": [ { "name": "h", "kind": "field", "field": "g", "x": 0, "y": 0, "w": 20, "h": 5 } ] } } ],
          "detail": { "height": 5, "items": [ { "name": "d", "kind": "field", "field": "n", "x": 0, "y": 0, "w": 20, "h": 5 } ] } })");
        TablePipeline rows({"g", "n"});
        for (int i = 0; i < 40; ++i)
            rows.addRow({QString("G%1").arg(i / (3 + i % 4)), i});
        report.bind("p", &rows);
        expectSamePages(report, "keep together");
    }
    {   // a sub-report long enough to cross pages under one master record
        Report report = reportFromJson(R"({
          "name": "r", "pipeline": "pdoc", "font": {"family": "DejaVu Sans", "size": 8},
          "page": { "size": "custom", "width": 100, "height": 60, "margins": [5, 5, 5, 5] },
          "detail": { "height": 5, "items": [ { "name": "nrdoc", "kind": "field", "field": "nrdoc", "x": 0, "y": 0, "w": 20, "h": 5 } ] },
          "subReports": [ { "name": "jurnal", "pipeline": "pjurnal", "link": { "id": "id" },
            "detail": { "height": 5, "items": [
              { "name": "debit", "kind": "field", "field": "debit", "x": 10, "y": 0, "w": 20, "h": 5 } ] },
            "footer": { "height": 5, "items": [
              { "name": "totalJurnal", "kind": "sum", "field": "valoare", "scope": "subreport", "format": ",0.00",
                "x": 40, "y": 0, "w": 20, "h": 5 } ] } } ] })");
        TablePipeline docs({"nrdoc", "id"});
        TablePipeline journal({"id", "debit", "valoare"});
        for (int d = 1; d <= 4; ++d) {
            docs.addRow({QString("T%1").arg(d), d});
            for (int j = 0; j < d * 5; ++j)
                journal.addRow({d, QString("37%1").arg(j), 1.5 * j});
        }
        report.bind("pdoc", &docs);
        report.bind("pjurnal", &journal);
        expectSamePages(report, "sub-report");
    }
    {   // labels three across
        Report report = reportFromJson(R"({
          "name": "r", "pipeline": "p", "font": {"family": "DejaVu Sans", "size": 8},
          "page": { "size": "custom", "width": 100, "height": 60, "margins": [5, 5, 5, 5] },
          "detail": { "height": 25, "columns": 3, "items": [
            { "name": "eticheta", "kind": "field", "field": "n", "x": 2, "y": 2, "w": 20, "h": 5 },
            { "name": "cod", "kind": "barcode", "symbology": "code128", "field": "n", "x": 2, "y": 8, "w": 25, "h": 10 } ] } })");
        TablePipeline rows({"n"});
        for (int i = 1; i <= 20; ++i)
            rows.addRow({QString("KRV%1").arg(i)});
        report.bind("p", &rows);
        expectSamePages(report, "labels");
    }
}

TEST(ReportPages, PagesKeepTheLayoutAsItWasWhenTheyWereLaidOut)
{
    Report report = reportFromJson(kLedger);
    TablePipeline rows({"cont", "valoare"});
    addLedgerRows(rows);
    Balance balance;
    registerLedgerHooks(report, balance);
    report.bind("pdate", &rows);
    ReportPages pages = report.paginate();
    const QStringList before = describe(pages.page(2), pages.fonts());
    report.setText("pagina", "schimbat");
    balance.value = 1e6;   // a running value is taken from the page's checkpoint
    EXPECT_EQ(describe(pages.page(2), pages.fonts()), before);
}

TEST(ReportPages, NoRecordsNoPages)
{
    Report report = reportFromJson(kLedger);
    TablePipeline rows({"cont", "valoare"});
    Balance balance;
    registerLedgerHooks(report, balance);
    report.bind("pdate", &rows);
    ReportPages pages = report.paginate();
    EXPECT_TRUE(pages.isEmpty());
    pages.forEachPage(0, 5, [](int, const Page&, const QVector<Font>&) { ADD_FAILURE() << "no page"; });
    EXPECT_TRUE(ReportPages().isEmpty());
    report.layout().printWhenEmpty = true;
    EXPECT_EQ(report.paginate().pageCount(), 1);
}
