/*
 * Takes a report from its first lookup to the preview: a caller gets it from raportul, fills the
 * header and single items, then passes the same object to previzualizeaza.
 */
#include "ledger/ui/report_preview.h"

#include "shell/core/read_scope.h"
#include "shell/reports/report_fonts.h"
#include "shell/reports/report_module_set.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"

namespace ledger {

platform::report::Report* raportul(shell::Services& s, const QString& modul, const QString& nume)
{
    // Missing report set, unknown module and missing layout all end in the same message and a null
    // result, so callers must test the pointer.
    shell::ModulRapoarte* m = s.reports() ? shell::ModulDupaInstanta(*s.reports(), modul) : nullptr;
    if (!m || !m->AreMacheta(nume)) {
        s.messages().eroare(QStringLiteral("Tiparire"), QStringLiteral("Macheta %1 nu exista.").arg(nume));
        return nullptr;
    }
    return &m->Raport(nume);
}

void antetulFirmei(shell::Services& s, platform::db::Transaction& rTrans, platform::report::Report& r)
{
    // Starts as a null image and stays so unless the read assigns a logo.
    QImage sigla;
    shell::readScoped(rTrans, s.messages(), QStringLiteral("Tiparire"),
                      [&] { sigla = shell::SiglaAntet(rTrans.database(), rTrans); });
    shell::CompleteazaAntet(r, s.context().DataFirma, sigla, shell::FontAntet(s.context().FontAntet));
}

void textulDacaExista(platform::report::Report& r, const QString& item, const QString& text)
{
    if (platform::report::Item* i = r.layout().findItem(item))
        i->text = text;
}

void previzualizeaza(shell::Services& s, QWidget* parinte, platform::report::Report& r)
{
    shell::TForm56 previzualizare(s.messages(), parinte);
    // The preview opens only if the window accepts the report.
    if (previzualizare.AtribuieRaport(r))
        shell::ArataPrevizualizarea()(previzualizare);
}

} // namespace ledger
