#include "platform/report/ui/printing.h"

#include <QPainter>
#include <QPrinter>

namespace platform::report {

void applyPageSetup(const Document& doc, QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(doc.page.size, doc.page.orientation, QMarginsF(), QPageLayout::Millimeter));
    printer.setDocName(doc.name);
}

void printDocument(const Document& doc, QPrinter& printer)
{
    applyPageSetup(doc, printer);
    int first = 1, last = doc.pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = qMax(1, printer.fromPage());
        last = qMin(last, printer.toPage() > 0 ? printer.toPage() : last);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    for (int i = first; i <= last; ++i) {
        if (i > first)
            printer.newPage();
        paintPage(painter, doc, i - 1);
    }
    painter.end();
}

} // namespace platform::report
