#pragma once
// The list commands every register window carries: "Export in Excel" of its grid
// and "Tipareste lista" through the print preview, with the company's lines in
// the page header.

#include "platform/files/sheet_export.h"
#include "platform/report/grid_report.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QString>
#include <functional>

class QWidget;

namespace shell {

class TForm56;

// Asks for the file (the default name and title of the window), writes
// the sheet; a failure beeps and shows "Eroare la exportul in Excel!" with its
// cause. True when the file was written; the file is not opened.
bool ExportaInExcel(Mesaje& mesaje, QWidget* parinte, const platform::files::SheetSource& foaie,
                    const QString& numeImplicit, const QString& titlu = QString());

// The page header's left part: the company's name, "CF " with its fiscal code, its address.
QStringList AntetFirma(const WorkingContext& ctx);

// Shows the list in the print preview (modal).
void TiparesteLista(Mesaje& mesaje, QWidget* parinte, platform::report::GridReport& lista);
// How the preview is shown; tests replace it to look at the pages without a modal window.
std::function<void(TForm56&)>& ArataPrevizualizarea();

} // namespace shell
