/*
 * Prints one window's cash or bank register from its work table. One read scope copies the rows
 * into a RowBuffer and loads the company logo; the layout chosen by t.valuta is then filled with
 * the header texts, the logo and the buffer and shown in the preview. The buffer is bound by raw
 * pointer, so randuri has to live until the preview has finished.
 */
#include "treasury/ui/cash_register_print.h"

#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/report/row_buffer.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/reports/query_rows.h"
#include "shell/reports/report_module_set.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"
#include "treasury/cash_register.h"
#include "treasury/cash_register_layouts.h"

namespace treasury {

void TiparesteRegistrul(shell::Services& s, QWidget* parinte, platform::db::Transaction& rTrans, const TiparireRegistru& t)
{
    const QString nume = t.valuta ? QStringLiteral("RegCasaVal") : QStringLiteral("RegCasa");
    std::unique_ptr<platform::report::RowBuffer> randuri;
    QImage sigla;
    if (!shell::readScoped(rTrans, s.messages(), QStringLiteral(" "), [&] {
            platform::db::Query q(rTrans);
            // Ordering by data first keeps the rows of one day together. Only the table name and
            // the period clause are put into the text, both from fixed literals; key and dates are
            // bound as parameters.
            q.setSql(QStringLiteral("select * from %1 where iddocGen=:iddocGen %2 order by data,nrdoc,incasari")
                         .arg(t.valuta ? QStringLiteral("regcasaval") : QStringLiteral("regcasa"),
                              t.interval ? QStringLiteral("and data between :dmin and :dmax") : QString()));
            // REGCASAVAL is filtered with the key as an integer, REGCASA with its text; toInt()
            // gives 0 for a key that is not a number.
            if (t.valuta)
                q.set("iddocGen", t.cheie.toInt());
            else
                q.set("iddocGen", t.cheie);
            if (t.interval) {
                q.set("dmin", t.deLa);
                q.set("dmax", t.pinaLa);
            }
            q.execute();
            randuri = shell::bufferQueryRows(q);
            sigla.loadFromData(shell::SiglaSocietate(rTrans.database(), rTrans));
        }))
        return;
    if (!randuri || randuri->rowCount() == 0)
        return;
    IncarcaMachetele();
    shell::ModulRapoarte* modul = s.reports() ? shell::ModulDupaInstanta(*s.reports(), QStringLiteral("rv")) : nullptr;
    if (!modul || !modul->AreMacheta(nume)) {
        s.messages().eroare(QStringLiteral("Tiparire"), QStringLiteral("Macheta %1 nu exista.").arg(nume));
        return;
    }
    platform::report::Report& r = modul->Raport(nume);
    const shell::DateFirma& firma = s.context().DataFirma;
    // The casier label depends on the exact title: "REGISTRU DE CASA" gives "Casier,", while any
    // other, free text included, gives "Intocmit".
    const std::pair<const char*, QString> texte[] = {
        {"numefirma", firma.denumire.trimmed()},
        {"codfiscal", QStringLiteral("CF ") + firma.codfiscal.trimmed()},
        {"adresa", firma.adresa.trimmed()},
        {"titlu", t.titlu},
        {"casier", t.titlu == QLatin1String("REGISTRU DE CASA") ? QStringLiteral("Casier,") : QStringLiteral("Intocmit")},
        {"cont", t.cont},
        {"soldRON", FormatSold(t.sold) + QStringLiteral(" RON")},
        {"soldVal", FormatSold(t.soldVal) + u' ' + t.simbolMoneda},
        {"contabil", firma.direconomic.trimmed()}};
    // setText() is called only for items the chosen layout has.
    for (const auto& [item, text] : texte)
        if (r.layout().findItem(QString::fromLatin1(item)))
            r.setText(QString::fromLatin1(item), text);
    const QString poza = t.valuta ? QStringLiteral("fisat") : QStringLiteral("fisat1");
    r.setImage(poza, sigla);
    r.setVisible(poza, !sigla.isNull());
    r.bind(r.layout().pipeline, randuri.get());
    shell::TForm56 previzualizare(s.messages(), parinte);
    if (previzualizare.AtribuieRaport(r))
        shell::ArataPrevizualizarea()(previzualizare);
}

} // namespace treasury
