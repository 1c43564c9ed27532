#pragma once
// Where the reception windows send what they print or open: a document
// layout by module and name, the preview or the printer, a PDF file, and a
// stored file opened with its default program.

#include "platform/files/attachments.h"
#include "platform/report/report.h"
#include "shell/commands/services.h"

class QWidget;

namespace receptions {

// The layout of module `module` ("rv", "aprov"); null after telling the user when the program lacks it.
platform::report::Report* documentReport(shell::Services& s, const QString& module, const QString& name, const QString& title);
void previewOrPrint(shell::Services& s, QWidget* parent, platform::report::Report& r, bool toPrinter);
// The report into `path`, a file of that name replaced; false after telling the user.
bool renderToPdf(shell::Services& s, platform::report::Report& r, const QString& path, const QString& title);
// The stored file written to a folder of its own and opened; `failure` shown when it cannot be.
void openStoredFile(shell::Services& s, const platform::files::Attachments& files, qint64 id, const QString& title,
                    const QString& failure);

} // namespace receptions
