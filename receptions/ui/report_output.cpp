/*
 * Finds a document layout by module and name, sends a report to the preview, the printer or a PDF
 * file, and opens stored files with the default program. A report obtained from documentReport can
 * be passed on by reference to previewOrPrint or renderToPdf. A missing layout, a failed PDF write
 * and a file that cannot be opened are told to the user here, so callers need not repeat the
 * message.
 */
#include "receptions/ui/report_output.h"

#include "platform/report/ui/printing.h"
#include "platform/ui/default_program.h"
#include "receptions/reception_print.h"
#include "shell/core/read_scope.h"
#include "shell/reports/report_module_set.h"
#include "shell/reports/report_modules.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"

#include <QFile>
#include <QPrinter>

namespace receptions {

platform::report::Report* documentReport(shell::Services& s, const QString& module, const QString& name, const QString& title)
{
    loadReceptionLayouts();
    // Without a report set the module stays null and ends in the same message as a missing layout.
    shell::ModulRapoarte* m = s.reports() ? shell::ModulDupaInstanta(*s.reports(), module) : nullptr;
    if (!m || !m->AreMacheta(name)) {
        s.messages().eroare(title, QStringLiteral("Macheta %1 nu exista.").arg(name));
        return nullptr;
    }
    return &m->Raport(name);
}

void previewOrPrint(shell::Services& s, QWidget* parent, platform::report::Report& r, bool toPrinter)
{
    if (toPrinter) {
        platform::report::ReportPages pages = r.paginate();
        QPrinter printer;
        platform::report::printPages(pages, printer);
        return;
    }
    shell::TForm56 preview(s.messages(), parent);
    if (preview.AtribuieRaport(r))
        shell::ArataPrevizualizarea()(preview);
}

bool renderToPdf(shell::Services& s, platform::report::Report& r, const QString& path, const QString& title)
{
    // Removed before the new pages are built, so a failed write does not leave the earlier PDF to
    // be taken for the new one.
    QFile::remove(path);
    platform::report::ReportPages pages = r.paginate();
    QString error;
    if (platform::report::writePdf(pages, path, &error))
        return true;
    s.messages().eroare(title, error);
    return false;
}

void openStoredFile(shell::Services& s, const platform::files::Attachments& files, qint64 id, const QString& title,
                    const QString& failure)
{
    // With the documents database closed, the call ends quietly and `failure` is not shown.
    if (!s.tg().dbDoc.isOpen())
        return;
    platform::db::Transaction tr(s.tg().dbDoc);
    QString path;
    try {
        shell::ReadScope scope(tr);
        path = files.writeForOpening(s.tg().dbDoc, tr, id);
    } catch (const std::exception&) {
    }
    // A read that threw has left `path` empty, so it shares this message with a file that no
    // program could open.
    if (path.isEmpty() || !platform::ui::openWithDefaultProgram(path))
        s.messages().eroare(title, failure);
}

} // namespace receptions
