// TForm88's prints: the sheet, the turnover by correspondent account and the
// note behind the current row.

#include "ledger/journal_registers.h"
#include "ledger/ui/account_sheet_window.h"
#include "ledger/ui/box_edit.h"
#include "ledger/ui/report_preview.h"
#include "platform/report/pipeline.h"
#include "platform/report/report.h"
#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/reports/query_rows.h"
#include "shell/ui/print_preview_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPrinter>

namespace ledger {

// Turns what the account sheet window shows into three printed reports. The sheet and the turnover
// copy the grids' arranged rows into a pipeline, so the paper keeps the screen's order, while the
// note is read afresh from the database. Each print gives up if its template is not found;
// otherwise it fills the loose text fields, binds the rows and opens the preview, though the sheet
// can also go straight to the printer. The bound rows belong to local variables, so they must last
// until the preview or printing has finished with them.
void TForm88::TiparesteFisa()
{
    platform::report::Report* r = raportul(s_, QStringLiteral("rv"), QStringLiteral("FisaCont"));
    if (!r)
        return;
    const QString format = QStringLiteral(",0.00");
    const SoldFinalCont final = SoldFinal();
    // An "Activ" account is labelled debit and a "Pasiv" one credit whatever the figure; a
    // "Bifunctional" one follows the side that SoldFinal worked out.
    const bool debitor = tipCont_ == QLatin1String("Activ") || (tipCont_ == QLatin1String("Bifunctional") && final.debitor);
    textulDacaExista(*r, QStringLiteral("param_soldinitial"), platform::ui::formatGridNumber(soldInitial_.valoare, format));
    // With any other account type the closing balance field is left as the template has it.
    if (tipCont_ == QLatin1String("Activ") || tipCont_ == QLatin1String("Pasiv") || tipCont_ == QLatin1String("Bifunctional"))
        textulDacaExista(*r, QStringLiteral("param_soldfinal"),
                         (debitor ? QStringLiteral("Sold final debitor : ") : QStringLiteral("Sold final creditor : "))
                             + platform::ui::formatGridNumber(final.valoare, format));
    textulDacaExista(*r, QStringLiteral("param_cont"), cxButtonEdit1->text().trimmed());
    textulDacaExista(*r, QStringLiteral("param_partener"), idPartener_ != 0 ? cxButtonEdit2->text().trimmed() : QString());
    QImage sigla;
    // Header text and logo are read in one short scope; sigla is declared outside it because the
    // report takes the image after the scope has closed.
    shell::readScoped(rTrans_, s_.messages(), QStringLiteral("Fisa contului"), [&] {
        textulDacaExista(*r, QStringLiteral("param_antet"),
                         shell::TextMacheta(s_.tg().dgest, rTrans_, QStringLiteral("Antet general redus")));
        sigla.loadFromData(shell::SiglaFactura(s_.tg().dgest, rTrans_, 9));
    });
    r->setImage(QStringLiteral("fisat"), sigla);
    // If the bytes cannot be read as an image, the QImage stays null and its frame is hidden.
    r->setVisible(QStringLiteral("fisat"), !sigla.isNull());

    // the sheet's rows as the grid holds them, in its order
    platform::report::TablePipeline randuri({"DATA", "NRNOTA", "NRDOC", "OBSERVATII", "VALD", "VALC", "DENCONT"});
    // The pipeline's own field list drives the copy, so a new field needs only a grid column of
    // the same name.
    for (int row : cxGrid1DBTableView1->model().arrangedRows()) {
        QVector<QVariant> v;
        for (const QString& f : randuri.fieldNames())
            v << cxGrid1DBTableView1->value(row, f);
        randuri.addRow(v);
    }
    r->bind(QStringLiteral("RvFisaCont"), &randuri);
    if (!cxCheckBox2->isChecked()) {
        previzualizeaza(s_, this, *r);
        return;
    }
    shell::TForm56 tiparire(s_.messages(), this);
    // Answers yes without showing a choice of printer, which makes the print direct; the handler
    // is then called as if its button had been pressed.
    tiparire.alegeImprimanta = [](QPrinter&) { return true; };
    if (tiparire.AtribuieRaport(*r))
        tiparire.LMDSpeedButton1Click();
}

void TForm88::TiparesteRulajul()
{
    const bool peParteneri = cxCheckBox3->isChecked();
    // The same flag has to pick the template here and the name its rows are bound under below,
    // since the two go in pairs.
    platform::report::Report* r = raportul(s_, QStringLiteral("r"), peParteneri ? QStringLiteral("rrulcontp") : QStringLiteral("rrulcont"));
    if (!r)
        return;
    antetulFirmei(s_, rTrans_, *r);
    QString titlu = QStringLiteral("RULAJUL CONTULUI - ") + cxButtonEdit1->text();
    if (idPartener_ != 0)
        titlu += QStringLiteral("    Partenerul ") + cxButtonEdit2->text();
    textulDacaExista(*r, QStringLiteral("lblTitlu"), titlu);
    // These names and the grid columns read below match by position, so both lists must change
    // together.
    platform::report::TablePipeline randuri({"dencont", "debit", "credit", "denumire"});
    for (int row : cxGrid2DBTableView1->model().arrangedRows())
        randuri.addRow({cxGrid2DBTableView1->value(row, QStringLiteral("DENCONT")),
                        cxGrid2DBTableView1->value(row, QStringLiteral("DEBIT")),
                        cxGrid2DBTableView1->value(row, QStringLiteral("CREDIT")),
                        cxGrid2DBTableView1->value(row, QStringLiteral("DENUMIRE"))});
    r->bind(peParteneri ? QStringLiteral("prulcontp") : QStringLiteral("prulcont"), &randuri);
    previzualizeaza(s_, this, *r);
}

void TForm88::TiparesteNota()
{
    const int row = cxGrid1DBTableView1->currentRow();
    if (row < 0)
        return;
    std::unique_ptr<platform::report::RowBuffer> linii;
    if (!shell::readScoped(rTrans_, s_.messages(), QStringLiteral("Fisa contului"), [&] {
            platform::db::Query q(rTrans_);
            // The grid holds only the lines of the chosen account, so the whole note is fetched by
            // its IDJURNCONT.
            DeschideLiniileNotei(q, s_.context().sufixLuna(),
                                 cxGrid1DBTableView1->value(row, QStringLiteral("IDJURNCONT")).toInt());
            // Copied into memory while the read scope is open, because the rows are used after it
            // ends.
            linii = shell::bufferQueryRows(q);
        }))
        return;
    // Date and document number are taken from row 0, so a note without lines has to stop here.
    if (!linii || linii->rowCount() == 0)
        return;
    platform::report::Report* r = raportul(s_, QStringLiteral("r"), QStringLiteral("rnotac"));
    if (!r)
        return;
    antetulFirmei(s_, rTrans_, *r);
    const QDate data = linii->value(0, linii->fieldIndex(QStringLiteral("DATA"))).toDate();
    textulDacaExista(*r, QStringLiteral("lblZi"), QString::number(data.day()));
    textulDacaExista(*r, QStringLiteral("lblLuna"), QString::number(data.month()));
    textulDacaExista(*r, QStringLiteral("lblAn"), QString::number(data.year()));
    textulDacaExista(*r, QStringLiteral("lblNrDocValoare"),
                     linii->value(0, linii->fieldIndex(QStringLiteral("NRDOC"))).toString());
    r->bind(QStringLiteral("pnotac"), linii.get());
    previzualizeaza(s_, this, *r);
}

} // namespace ledger
