/*
 * Gives list windows their spreadsheet export, their print preview and the company lines for the
 * page header. Export goes from the file chooser to the sheet writer, and a failed write is
 * reported to the user. Printing loads the report into a preview window on the stack and shows it
 * through a replaceable function.
 */
#include "shell/ui/grid_lists.h"
#include "platform/ui/file_dialogs.h"
#include "shell/ui/print_preview_window.h"

#include <QApplication>

namespace shell {

bool ExportaInExcel(Mesaje& mesaje, QWidget* parinte, const platform::files::SheetSource& foaie,
                    const QString& numeImplicit, const QString& titlu)
{
    const QString ales = platform::ui::fileDialogs().saveSpreadsheet(parinte, titlu, numeImplicit);
    // An empty path gives false without a message, so false alone does not mean that an error was
    // shown.
    if (ales.isEmpty())
        return false;
    const platform::files::ExportResult r =
        platform::files::exportSheet(platform::files::withSpreadsheetExtension(ales), foaie);
    if (r.ok)
        return true;
    QApplication::beep();
    mesaje.eroare(titlu.isEmpty() ? QStringLiteral("Korvane") : titlu,
                  QStringLiteral("Eroare la exportul in Excel! ") + r.error);
    return false;
}

QStringList AntetFirma(const WorkingContext& ctx)
{
    return {ctx.DataFirma.denumire, QStringLiteral("CF ") + ctx.DataFirma.codfiscal, ctx.DataFirma.adresa};
}

// Returns the function-local static by reference, so assigning through it changes all later
// previews.
std::function<void(TForm56&)>& ArataPrevizualizarea()
{
    static std::function<void(TForm56&)> arata = [](TForm56& f) { f.exec(); };
    return arata;
}

void TiparesteLista(Mesaje& mesaje, QWidget* parinte, platform::report::GridReport& lista)
{
    TForm56 previzualizare(mesaje, parinte);
    // The preview is destroyed on return, so a replacement function must not keep the reference it
    // gets.
    if (previzualizare.AtribuieRaport(lista.report()))
        ArataPrevizualizarea()(previzualizare);
}

} // namespace shell
