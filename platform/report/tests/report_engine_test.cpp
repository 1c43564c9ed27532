/*
 * Builds small reports from JSON layouts and rows held in memory, and checks the drawing steps of
 * the generated document instead of a rendered file. The usual path is to parse the layout, bind
 * its pipelines, register its hooks and generate; one test breaks a single link of that chain to
 * see the error, and another stops at parsing. Steps are found by the name of the item that drew
 * them, and positions are millimetres from the corner of the page, margins included.
 */
#include "platform/report/report.h"
#include "platform/report/tests/report_test_support.h"

#include <gtest/gtest.h>

using namespace platform::report;
using platform::report::test::firstOp;
using platform::report::test::kLedger;
using platform::report::test::ledgerRows;
using platform::report::test::registerLedgerHooks;
using platform::report::test::reportFromJson;
using platform::report::test::textsOf;

namespace {

// Reads a printed number back: "1.234,50" gives 1234.5. The dots must go before the comma becomes
// one, or the decimal point would be removed too. Empty text gives 0.
double ro(const QString& text)
{
    QString t = text;
    return t.remove(u'.').replace(u',', u'.').toDouble();
}

} // namespace

TEST(ReportEngine, SumsPageTotalsAndCarriedForwardAgreeWithPrintedRows)
{
    Report report = reportFromJson(kLedger);
    // Seven rows for each of three accounts, 21 in all.
    TablePipeline rows = ledgerRows(7, {"401", "411", "512"});
    report.bind("pdate", &rows);
    registerLedgerHooks(report);
    const Document doc = report.generate();
    // Three pages give at least one in the middle, which has an amount carried in and another
    // carried out.
    ASSERT_GE(doc.pageCount(), 3);

    // At the top of the loop, before holds the sum of the rows printed on earlier pages. It is
    // added up from the printed text, so the totals are checked against what a reader of the
    // report would see.
    double before = 0, all = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        double onPage = 0;
        for (const QString& v : textsOf(doc, "valoare", p))
            onPage += ro(v);
        // value(0) gives empty text when the item was not drawn, which reads as 0 and fails
        // against a page whose rows add up to something else.
        EXPECT_NEAR(ro(textsOf(doc, "totalPagina", p).value(0)), onPage, 1e-9) << "page " << p + 1;
        // The amount carried out here is what the next page must show as carried in.
        EXPECT_NEAR(ro(textsOf(doc, "deReportat", p).value(0)), before + onPage, 1e-9) << "page " << p + 1;
        if (p == 0) {
            EXPECT_TRUE(textsOf(doc, "report", p).isEmpty());
        } else {
            // p counts from 0, so the page with index 1 is the second one and its caption names
            // page 1, the page before.
            EXPECT_EQ(textsOf(doc, "captieReport", p), QStringList{QString("Report pagina %1:").arg(p)});
            EXPECT_NEAR(ro(textsOf(doc, "report", p).value(0)), before, 1e-9) << "page " << p + 1;
        }
        EXPECT_EQ(textsOf(doc, "pagina", p), QStringList{QString("Pagina %1 din %2").arg(p + 1).arg(doc.pageCount())});
        // Moved on only after this page's checks, which need the sum without this page.
        before += onPage;
    }
    // Ties the printed sums to the source. Without it, a row lost from both the print and the
    // totals would go unnoticed.
    for (int r = 0; r < rows.rowCount(); ++r)
        all += rows.value(r, 1).toDouble();
    EXPECT_NEAR(before, all, 1e-9);
    EXPECT_NEAR(ro(textsOf(doc, "totalGeneral").value(0)), all, 1e-9);

    // group totals and row numbers restart per account
    const QStringList groupTotals = textsOf(doc, "totalCont");
    ASSERT_EQ(groupTotals.size(), 3);
    EXPECT_EQ(groupTotals[0], "281,75");    // 10.25 + 20.25 + … + 70.25
    // The eighth row is the first of the second account, so its number goes back to 1.
    EXPECT_EQ(textsOf(doc, "nrcrt").mid(0, 8), (QStringList{"1", "2", "3", "4", "5", "6", "7", "1"}));

    // an account that crosses a page repeats its header as a continuation
    const QStringList captions = textsOf(doc, "captieCont");
    // Either of the first two accounts may be the one that crosses a page, depending on how many
    // rows fit.
    EXPECT_TRUE(captions.contains("Continuare cont 401...") || captions.contains("Continuare cont 411..."))
        << captions.join(" | ").toStdString();
    // Compares whole captions, so continuations do not count: the plain header of an account
    // appears once.
    EXPECT_EQ(captions.count("Cont 401"), 1);
}

// Generates twice from one report. Sums or row numbers left over from the first run would double
// the total or number the rows 3 and 4.
TEST(ReportEngine, AGenerationStartsFromTheLayoutAndFreshSums)
{
    Report report = reportFromJson(kLedger);
    TablePipeline rows = ledgerRows(2, {"401"});
    report.bind("pdate", &rows);
    registerLedgerHooks(report);
    const Document first = report.generate();
    const Document second = report.generate();
    EXPECT_EQ(textsOf(first, "totalGeneral"), textsOf(second, "totalGeneral"));
    EXPECT_EQ(textsOf(second, "nrcrt"), (QStringList{"1", "2"}));
}

TEST(ReportEngine, ReportsWhatTheLayoutNeedsAndIsMissing)
{
    // Each case spoils one thing in a report that is otherwise complete, and the error has to
    // contain the name of what is missing.
    struct Case {
        const char* name;
        std::function<void(Report&, TablePipeline&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"missing field", [](Report& r, TablePipeline&) { r.setField("valoare", "valoare_lipsa"); }, "valoare_lipsa"},
        {"unbound pipeline", [](Report& r, TablePipeline&) { r.bind("pdate", nullptr); }, "pdate"},
        {"unregistered hook", [](Report& r, TablePipeline&) { r.item("cont").beforePrint = "nimeni"; }, "nimeni"},
    };
    for (const Case& c : cases) {
        Report report = reportFromJson(kLedger);
        TablePipeline rows = ledgerRows(2, {"401"});
        report.bind("pdate", &rows);
        registerLedgerHooks(report);
        // Runs last, after binding and hooks, so it undoes a working setup. It stands outside the
        // try block because the error is expected from generate(), not from the change itself.
        c.spoil(report, rows);
        try {
            report.generate();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ReportError& e) {
            // Looks for the name inside the message, so the wording around it is free to change.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(ReportEngine, RejectsMalformedLayouts)
{
    // In order: text that is not JSON, an unknown item kind, a group without a field, a detail
    // band of height 0, no detail band, and a custom page without width and height.
    const char* layouts[] = {
        "{ not json",
        R"({"name":"x","pipeline":"p","detail":{"height":5,"items":[{"name":"a","kind":"gauge"}]}})",
        R"({"name":"x","pipeline":"p","groups":[{"name":"g"}],"detail":{"height":5}})",
        R"({"name":"x","pipeline":"p","detail":{"height":0}})",
        R"({"name":"x","pipeline":"p"})",
        R"({"name":"x","pipeline":"p","page":{"size":"custom"},"detail":{"height":5}})",
    };
    for (const char* json : layouts)
        EXPECT_THROW(parseLayout(QByteArray(json)), LayoutError) << json;
}

TEST(ReportEngine, EmptyDataPrintsNothingUnlessTheLayoutAsks)
{
    Report report = reportFromJson(kLedger);
    TablePipeline rows({"cont", "valoare"});
    report.bind("pdate", &rows);
    registerLedgerHooks(report);
    EXPECT_TRUE(report.generate().isEmpty());
    // Changed on the same report after a run, and the next run picks it up.
    report.layout().printWhenEmpty = true;
    const Document doc = report.generate();
    EXPECT_EQ(doc.pageCount(), 1);
    // A sum over no rows prints as zero in its format, not as blank.
    EXPECT_EQ(textsOf(doc, "totalGeneral"), QStringList{"0,00"});
}

TEST(ReportEngine, HooksChangeCaptionFormatPositionAndVisibility)
{
    // Three hooks on one detail band, each changing something different: the position of cont, the
    // format of ore and the visibility of nota.
    Report report = reportFromJson(R"({
      "name": "r", "pipeline": "p", "font": {"family": "DejaVu Sans", "size": 8},
      "detail": { "height": 5, "items": [
        { "name": "cont", "kind": "field", "field": "cont", "x": 1, "y": 0, "w": 20, "h": 5, "beforePrint": "indent" },
        { "name": "ore", "kind": "field", "field": "ore", "x": 30, "y": 0, "w": 10, "h": 5, "beforePrint": "cod" },
        { "name": "nota", "x": 50, "y": 0, "w": 10, "h": 5, "text": "!", "beforePrint": "nota" } ] } })");
    TablePipeline rows({"cont", "nivel", "ore"});
    rows.addRow({"401", 0, 8});
    rows.addRow({"401.01", 1, 25});
    rows.addRow({"401.01.9", 7, 0});   // a level without its own indent keeps the previous one
    report.bind("p", &rows);
    report.registerHook("indent", [](HookContext& c) {
        static const double x[] = {1, 4, 8, 14};
        const int level = c.record.value("nivel").toInt();
        // Levels outside the table leave the item where it is, which also keeps the index in
        // bounds. A change made for one row stays for the next, so the level 7 row is drawn at the
        // indent of level 1.
        if (level >= 0 && level <= 3)
            c.item->rect.moveLeft(x[level]);
    });
    report.registerHook("cod", [](HookContext& c) {
        // Set in both directions for each row, because "Co" would otherwise stay on for the rows
        // after the one with 25.
        c.item->format = c.record.value("ore").toInt() == 25 ? "Co" : "#";
    });
    report.registerHook("nota", [](HookContext& c) {
        c.item->visible = c.record.value("nivel").toInt() == 0;
    });
    const Document doc = report.generate();
    QVector<double> xs;
    for (const DrawOp& op : doc.pages[0].ops)
        if (op.item == "cont")
            xs << op.rect.x();
    EXPECT_EQ(xs, (QVector<double>{11, 14, 14}));   // band origin is the 10 mm left margin
    // The third value is 0, which the format "#" prints as blank. It is still drawn, so the list
    // has three entries.
    EXPECT_EQ(textsOf(doc, "ore"), (QStringList{"8", "Co", ""}));
    // Levels 1 and 7 hide the note, and a hidden item leaves no drawing step at all.
    EXPECT_EQ(textsOf(doc, "nota"), QStringList{"!"});
    // the next generation starts from the layout's own position
    EXPECT_EQ(firstOp(report.generate(), "cont")->rect.x(), 11);
}

TEST(ReportEngine, GroupsKeepTogetherOrStartANewPage)
{
    // %OPT% stands for the one option that differs between the runs; the rest of the layout stays
    // the same.
    const QByteArray base = R"({
      "name": "r", "pipeline": "p", "font": {"family": "DejaVu Sans", "size": 8},
      "page": { "size": "custom", "width": 100, "height": 60, "margins": [5, 5, 5, 5] },
      "groups": [ { "name": "g", "field": "g", %OPT%,
        "header": { "height": 5, "items": [ { "name": "h", "kind": "field", "field": "g", "x": 0, "y": 0, "w": 20, "h": 5 } ] } } ],
      "detail": { "height": 5, "items": [ { "name": "d", "kind": "field", "field": "n", "x": 0, "y": 0, "w": 20, "h": 5 } ] } })";
    TablePipeline rows({"g", "n"});
    for (int i = 0; i < 4; ++i)
        rows.addRow({"A", i});
    for (int i = 0; i < 5; ++i)
        rows.addRow({"B", i});   // header + 5 rows = 30 mm; after A only 25 mm remain on a 50 mm page
    // Gives the page of each header as a number, negative for A and positive for B, so one list
    // shows both the order and the pages.
    auto pagesOfHeaders = [&](const char* option) {
        // Works on a copy, because replace() changes the array in place and the next call needs
        // the placeholder again.
        Report report(parseLayout(QByteArray(base).replace("%OPT%", option)));
        report.bind("p", &rows);
        const Document doc = report.generate();
        QList<int> pages;
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const QString& h : textsOf(doc, "h", p))
                pages << (h == "B" ? p + 1 : -(p + 1));
        return pages;
    };
    // B's header and four rows fill the 25 mm that are left. Its fifth row goes to page 2, where
    // no header is repeated.
    EXPECT_EQ(pagesOfHeaders(R"("keepTogether": false)"), (QList<int>{-1, 1}));   // B starts on page 1
    EXPECT_EQ(pagesOfHeaders(R"("keepTogether": true)"), (QList<int>{-1, 2}));    // B moves whole
    // Here B moves because it is a new group, whether it would fit or not. A still starts on page
    // 1, so the first group gets no blank page before it.
    EXPECT_EQ(pagesOfHeaders(R"("newPage": true)"), (QList<int>{-1, 2}));
}

TEST(ReportEngine, SubReportPrintsTheLinkedDetailRowsUnderEachMaster)
{
    // The link pairs a field of the master row with a field of the detail rows, and the sum has
    // the subreport as its scope.
    Report report = reportFromJson(R"({
      "name": "r", "pipeline": "pdoc", "font": {"family": "DejaVu Sans", "size": 8},
      "detail": { "height": 5, "items": [ { "name": "nrdoc", "kind": "field", "field": "nrdoc", "x": 0, "y": 0, "w": 20, "h": 5 } ] },
      "subReports": [ { "name": "jurnal", "pipeline": "pjurnal", "link": { "IDJURNCONT": "IDJURNCONT" },
        "detail": { "height": 5, "items": [
          { "name": "debit", "kind": "field", "field": "debit", "x": 10, "y": 0, "w": 20, "h": 5 } ] },
        "footer": { "height": 5, "items": [
          { "name": "totalJurnal", "kind": "sum", "field": "valoare", "scope": "subreport", "format": ",0.00",
            "x": 40, "y": 0, "w": 20, "h": 5 } ] } } ] })");
    TablePipeline docs({"nrdoc", "IDJURNCONT"});
    docs.addRow({"T1", 1});
    docs.addRow({"T2", 2});
    docs.addRow({"T3", 3});
    TablePipeline journal({"IDJURNCONT", "debit", "valoare"});
    // Rows of document 2 stand on both sides of the row of document 1, so matching by position
    // instead of by the link would give a wrong order.
    journal.addRow({2, "371", 5.0});
    journal.addRow({1, "301", 10.0});
    journal.addRow({2, "4426", 1.5});
    report.bind("pdoc", &docs);
    report.bind("pjurnal", &journal);
    const Document doc = report.generate();
    QStringList order;
    for (const DrawOp& op : doc.pages[0].ops)
        if (op.kind == DrawOp::Text)
            order << op.text;
    // Detail rows keep their source order under each master, and the total starts again: 10,00,
    // then 5 + 1,5 = 6,50. T3 has no detail rows and prints no footer either.
    EXPECT_EQ(order, (QStringList{"T1", "301", "10,00", "T2", "371", "4426", "6,50", "T3"}));
}

TEST(ReportEngine, LabelsFillColumnsAcrossThenDown)
{
    Report report = reportFromJson(R"({
      "name": "r", "pipeline": "p", "font": {"family": "DejaVu Sans", "size": 8},
      "page": { "margins": [10, 10, 10, 10] },
      "detail": { "height": 30, "columns": 3, "items": [
        { "name": "eticheta", "kind": "field", "field": "n", "x": 2, "y": 2, "w": 40, "h": 5 } ] } })");
    TablePipeline rows({"n"});
    for (int i = 1; i <= 7; ++i)
        rows.addRow({i});
    report.bind("p", &rows);
    const Document doc = report.generate();
    QVector<QPointF> at;
    for (const DrawOp& op : doc.pages[0].ops)
        at << op.rect.topLeft();
    // An ASSERT, because the lines below index into the list and would run past the end of a
    // shorter one.
    ASSERT_EQ(at.size(), 7);
    // The page width of 210 mm less two margins of 10, shared by three columns: 63.33 mm each.
    const double w = 190.0 / 3;
    EXPECT_EQ(at[0], QPointF(12, 12));
    EXPECT_NEAR(at[1].x(), 12 + w, 1e-9);
    EXPECT_NEAR(at[2].x(), 12 + 2 * w, 1e-9);
    // The fourth label opens the second row at 10 + 30 + 2 = 42 mm, and the seventh the third row
    // at 10 + 60 + 2 = 72.
    EXPECT_EQ(at[3], QPointF(12, 42));
    EXPECT_EQ(at[6], QPointF(12, 72));
}

// Filled backgrounds (with or without a border) and memos that start at the top and wrap.
TEST(ReportEngine, FilledRectanglesAndMemos)
{
    // No rows are added below, so printWhenEmpty is what gets the summary band drawn.
    Report r = reportFromJson(R"({ "name": "rfill", "pipeline": "p", "printWhenEmpty": true,
      "summary": { "height": 20, "items": [
        { "name": "fond", "kind": "rect", "x": 0, "y": 0, "w": 50, "h": 5, "fill": "#eaeaea" },
        { "name": "fara", "kind": "rect", "x": 0, "y": 6, "w": 50, "h": 5, "lineWidth": 0 },
        { "name": "memo", "x": 0, "y": 12, "w": 50, "h": 8, "memo": true, "align": "right", "text": "a\nb" } ] },
      "detail": { "height": 5, "items": [] } })");
    TablePipeline rows({"x"});
    r.bind("p", &rows);
    // A fill can also be set from code after parsing. This rectangle has line width 0, so it
    // should give a fill and no border.
    r.item("fara").fill = QColor(Qt::red);
    const Document doc = r.generate();
    QStringList ops;
    for (const DrawOp& op : doc.pages[0].ops)
        ops << QString::number(op.kind) + u' ' + (op.kind == DrawOp::Fill ? op.color.name() : QString());
    // The first rectangle gives its fill and then its border; the other order would let the fill
    // cover the line. The second gives a fill alone, and the last step is the memo's text.
    EXPECT_EQ(ops, QStringList({"3 #eaeaea", "2 ", "3 #ff0000", "0 "}));
    // The layout asks for right alignment only; being a memo adds the top alignment and the word
    // wrap.
    EXPECT_EQ(r.item("memo").align, int(Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap));
}
