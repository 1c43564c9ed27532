#pragma once
// A generated report on a printer: the widget side of the report engine.

#include "platform/report/document.h"

class QPrinter;

namespace platform::report {

// The printer's page is set from the report; its page range, when one is chosen, is
// kept. Pages are laid out and sent one at a time.
void printPages(PageSource& pages, QPrinter& printer);
void printDocument(const Document& doc, QPrinter& printer);
// Sets a printer to the report's paper.
void applyPageSetup(const PageSource& pages, QPrinter& printer);
void applyPageSetup(const Document& doc, QPrinter& printer);

} // namespace platform::report
