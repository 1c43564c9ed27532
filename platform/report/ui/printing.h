#pragma once
// A generated report on a printer: the widget side of the report engine.

#include "platform/report/document.h"

class QPrinter;

namespace platform::report {

// The printer's page is set from the document; its page range, when one is chosen, is kept.
void printDocument(const Document& doc, QPrinter& printer);
// Sets a printer (or the preview's) to the document's paper.
void applyPageSetup(const Document& doc, QPrinter& printer);

} // namespace platform::report
