/*
 * Builds a small ledger report from a JSON layout and reads back what it printed. A test parses
 * kLedger with reportFromJson, adds the hooks that the layout names through registerLedgerHooks,
 * binds rows from ledgerRows to the pipeline "pdate", and looks into the generated Document with
 * textsOf or firstOp. Layout, rows and hooks are tied together only by field, item and hook names
 * given as strings, so a rename has to reach all of them.
 */
#pragma once
// Small helpers shared by the report tests.

#include "platform/report/report.h"

#include <QStringList>

namespace platform::report::test {

inline Report reportFromJson(const char* json)
{
    return Report(parseLayout(QByteArray(json), QStringLiteral("test")));
}

// Texts printed by one item, page by page, with page numbers filled in.
inline QStringList textsOf(const Document& doc, const QString& item, int page = -1)
{
    QStringList out;
    for (int p = 0; p < doc.pageCount(); ++p) {
        // page is a 0-based index and -1 takes the whole document; an index past the last page
        // gives an empty list.
        if (page >= 0 && p != page)
            continue;
        for (const DrawOp& op : doc.pages[p].ops)
            if (op.kind == DrawOp::Text && op.item == item) {
                QString t = op.text;
                // With three pages, "Pagina {page} din {pages}" on the first comes back as "Pagina
                // 1 din 3". Text not marked with pageTokens keeps its braces.
                if (op.pageTokens)
                    t.replace(QLatin1String("{pages}"), QString::number(doc.pageCount()))
                        .replace(QLatin1String("{page}"), QString::number(p + 1));
                out << t;
            }
    }
    return out;
}

// A small page (60 mm high) so a few rows fill it: 10 mm header, 10 mm footer.
inline const char* kLedger = R"({
  "name": "rtest", "pipeline": "pdate",
  "page": { "size": "custom", "width": 100, "height": 60, "margins": [5, 5, 5, 5] },
  "font": { "family": "DejaVu Sans", "size": 7 },
  "pageHeader": { "height": 10, "beforePrint": "antet", "items": [
    { "name": "pagina", "x": 0, "y": 0, "w": 40, "h": 4, "text": "Pagina {page} din {pages}" },
    { "name": "captieReport", "x": 40, "y": 0, "w": 30, "h": 4 },
    { "name": "report", "kind": "sum", "field": "valoare", "format": ",0.00", "x": 70, "y": 0, "w": 20, "h": 4 } ] },
  "groups": [ { "name": "cont", "field": "cont", "repeatHeader": true,
    "header": { "height": 5, "items": [
      { "name": "captieCont", "x": 0, "y": 0, "w": 60, "h": 5, "beforePrint": "captieCont" } ] },
    "footer": { "height": 5, "items": [
      { "name": "totalCont", "kind": "sum", "field": "valoare", "scope": "group", "format": ",0.00",
        "x": 70, "y": 0, "w": 20, "h": 5 } ] } } ],
  "detail": { "height": 5, "items": [
    { "name": "nrcrt", "kind": "rownumber", "scope": "group", "group": "cont", "x": 0, "y": 0, "w": 8, "h": 5 },
    { "name": "cont", "kind": "field", "field": "cont", "x": 10, "y": 0, "w": 20, "h": 5 },
    { "name": "valoare", "kind": "field", "field": "valoare", "format": ",0.00", "x": 70, "y": 0, "w": 20, "h": 5 } ] },
  "pageFooter": { "height": 10, "items": [
    { "name": "totalPagina", "kind": "sum", "field": "valoare", "scope": "page", "format": ",0.00",
      "x": 70, "y": 0, "w": 20, "h": 4 },
    { "name": "deReportat", "kind": "sum", "field": "valoare", "format": ",0.00", "x": 70, "y": 5, "w": 20, "h": 4 } ] },
  "summary": { "height": 5, "items": [
    { "name": "totalGeneral", "kind": "sum", "field": "valoare", "format": ",0.00", "x": 70, "y": 0, "w": 20, "h": 5 } ] }
})";

inline TablePipeline ledgerRows(int perAccount, const QStringList& accounts)
{
    TablePipeline p({"cont", "valoare"});
    int i = 0;
    // Rows of one account are added together, and i runs on across accounts, so no two rows share
    // an amount: with 9 rows each, the first account gets 10.25 to 90.25 and the second starts at
    // 100.25.
    for (const QString& cont : accounts)
        for (int r = 0; r < perAccount; ++r)
            p.addRow({cont, 10.0 * ++i + 0.25});
    return p;
}

inline void registerLedgerHooks(Report& report)
{
    report.registerHook("antet", [](HookContext& c) {
        // the carried-forward line shows from the second page on
        for (Item& it : c.band.items)
            if (it.name == "captieReport" || it.name == "report") {
                // Assigned for both outcomes, so the result depends on this page's number and not
                // on the page laid out before it.
                it.visible = c.page > 1;
                if (it.name == "captieReport")
                    it.text = QString("Report pagina %1:").arg(c.page - 1);
            }
    });
    report.registerHook("captieCont", [](HookContext& c) {
        const QString cont = c.record.value("cont").toString();
        // A group header repeated on a later page reads "Continuare cont 401...", the first one
        // "Cont 401".
        c.item->text = c.groupContinued ? "Continuare cont " + cont + "..." : "Cont " + cont;
    });
}

inline const DrawOp* firstOp(const Document& doc, const QString& item)
{
    // The result points into doc, which must outlive it with its pages unchanged; it is null when
    // no op carries the item name.
    for (const Page& p : doc.pages)
        for (const DrawOp& op : p.ops)
            if (op.item == item)
                return &op;
    return nullptr;
}

} // namespace platform::report::test
