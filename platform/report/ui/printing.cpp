/*
 * Prints a report's pages on a QPrinter, with paper, orientation and title taken from the report.
 * The Document overloads wrap it in DocumentPages and use the PageSource path.
 */
#include "platform/report/ui/printing.h"

#include <QPainter>
#include <QPrinter>

namespace platform::report {

void applyPageSetup(const PageSource& pages, QPrinter& printer)
{
    const PageSetup setup = pages.pageSetup();
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(setup.size, setup.orientation, QMarginsF(), QPageLayout::Millimeter));
    printer.setDocName(pages.title());
}

void applyPageSetup(const Document& doc, QPrinter& printer)
{
    applyPageSetup(DocumentPages(doc), printer);
}

void printPages(PageSource& pages, QPrinter& printer)
{
    applyPageSetup(pages, printer);
    const int count = pages.pageCount();
    int first = 1, last = count;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // The printer's range is 1-based and is cut to the report: 3 to 20 of 5 pages prints 3 to
        // 5.
        first = qMax(1, printer.fromPage());
        last = qMin(last, printer.toPage() > 0 ? printer.toPage() : last);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    pages.forEachPage(first - 1, last - 1, [&](int i, const Page& page, const QVector<Font>& fonts) {
        // The painter begins on a fresh page, so a new one is needed only before the second
        // printed page onwards.
        if (i > first - 1)
            printer.newPage();
        paintPage(painter, page, fonts, i, count);
    });
    painter.end();
}

void printDocument(const Document& doc, QPrinter& printer)
{
    DocumentPages pages(doc);
    printPages(pages, printer);
}

} // namespace platform::report
