// The register's prints: the reception note of the current reception and the
// 50x37 mm labels of the selected lots.

#include "platform/db/query.h"
#include "platform/ui/floating_panel.h"
#include "platform/ui/grid.h"
#include "receptions/reception_print.h"
#include "receptions/ui/reception_register_window.h"
#include "receptions/ui/report_output.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/write_pattern.h"
#include "shell/reports/query_rows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>

namespace receptions {

namespace {

const QString kTitlu = QStringLiteral("Dosar receptii");

} // namespace

// Prints the reception note in two phases: everything that needs the database is read into a
// buffer and a parameter map inside one read scope, and the report is filled and shown after that
// scope has ended.
void TForm120::TiparesteNir()
{
    const QVariantMap rec = receptiaCurenta();
    if (rec.isEmpty() || cxGrid1DBTableView1->data().rowCount() == 0)
        return;
    platform::report::Report* r = documentReport(s_, QStringLiteral("rv"), QStringLiteral("rnir"), kTitlu);
    if (!r)
        return;
    // closeEvent refuses to close the window while this flag is false, so the window stays alive
    // under the running print.
    interogareTerminata_ = false;
    LMDButton1->setEnabled(false);
    std::unique_ptr<platform::report::RowBuffer> linii;
    QHash<QString, QString> parametri = nirParameters(rec);
    QString cod;
    const bool citit = shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        prepareNirLines(q, rec);
        // The query is local to this lambda; the buffered rows outlive it and feed the report
        // later.
        linii = shell::bufferQueryRows(q);
        parametri.insert(QStringLiteral("firma"),
                         shell::TextMacheta(s_.tg().dgest, rTr_, QStringLiteral("Antet general redus")) + u'\r');
        cod = shell::CodRevizieFormular(s_.tg().dgest, rTr_, 27);
    });
    if (citit) {
        applyParameters(*r, parametri);
        // Text2 and fisat are looked up first, so a layout without them still prints.
        if (platform::report::Item* t = r->layout().findItem(QStringLiteral("Text2")))
            t->text = cod;
        if (r->layout().findItem(QStringLiteral("fisat")))
            r->setVisible(QStringLiteral("fisat"), false);
        r->bind(QStringLiteral("rvnir"), linii.get());
        previewOrPrint(s_, this, *r, directLaImprimanta->isChecked());
        // The report is unbound before `linii` is freed at the end of the method, so it keeps no
        // pointer to a dead buffer.
        r->bind(QStringLiteral("rvnir"), nullptr);
    }
    // The same condition as in applyRights, so the print does not enable a button that the closed
    // month or the missing right had disabled.
    LMDButton1->setEnabled(!s_.context().LunaInchisa && s_.hasRight(78));
    interogareTerminata_ = true;
}

// Follows the same read-then-print path as TiparesteNir, with another layout and data set, and
// adds the company's data, the warehouse keeper and the statement text to the common parameters.
void TForm120::LMDButton9Click()
{
    const QVariantMap rec = receptiaCurenta();
    if (rec.isEmpty() || cxGrid1DBTableView1->data().rowCount() == 0)
        return;
    platform::report::Report* r = documentReport(s_, QStringLiteral("rv"), QStringLiteral("rnirobv"), kTitlu);
    if (!r)
        return;
    interogareTerminata_ = false;
    LMDButton9->setEnabled(false);
    QHash<QString, QString> parametri = nirParameters(rec);
    const shell::DateFirma& firma = s_.context().DataFirma;
    parametri.insert(QStringLiteral("numefirma"), firma.denumire.trimmed());
    parametri.insert(QStringLiteral("codfiscal"), QStringLiteral("CF ") + firma.codfiscal.trimmed());
    parametri.insert(QStringLiteral("adresa"), firma.adresa.trimmed());
    parametri.insert(QStringLiteral("contulcreditor"), rec.value(QStringLiteral("GESTIONAR")).toString().trimmed());
    parametri.insert(QStringLiteral("declaratie"), receptionNoteStatement(rec));
    std::unique_ptr<platform::report::RowBuffer> linii;
    QString cod;
    if (shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
            platform::db::Query q(rTr_);
            prepareReceptionNoteLines(q, rec.value(QStringLiteral("IDDOCTMP")).toInt());
            linii = shell::bufferQueryRows(q);
            cod = shell::CodRevizieFormular(s_.tg().dgest, rTr_, 27);
        })) {
        applyParameters(*r, parametri);
        if (platform::report::Item* t = r->layout().findItem(QStringLiteral("Text2")))
            t->text = cod;
        r->setVisible(QStringLiteral("fisat"), false);
        r->bind(QStringLiteral("rvnirobv"), linii.get());
        previewOrPrint(s_, this, *r, directLaImprimanta->isChecked());
        r->bind(QStringLiteral("rvnirobv"), nullptr);
    }
    // Restores the state applyRights gives this button; the closed month plays no part for prints.
    LMDButton9->setEnabled(s_.hasRight(81));
    interogareTerminata_ = true;
}

// Works in three steps: writes the label rows to a buffer table under a fresh generator number,
// reads them back for the report, then deletes them. The number ties the three steps together and
// keeps this run's rows apart from those of other runs.
void TForm120::tiparesteEtichete()
{
    const QVariantMap rec = receptiaCurenta();
    if (rec.isEmpty())
        return;
    bool numar = false;
    // A decimal comma is accepted: "1,5" is read as 1.5. Text that is no number and zero are both
    // refused below.
    const double n = nrEtichete->text().trimmed().replace(u',', u'.').toDouble(&numar);
    if (!numar || n == 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Introduceti nr. de etichete !!!"));
        nrEtichete->setFocus();
        return;
    }
    platform::report::Report* r = documentReport(s_, QStringLiteral("rv"), QStringLiteral("Eti5037mm"), kTitlu);
    if (!r)
        return;
    QList<LabelLot> loturi;
    const platform::ui::Grid& p = *cxGrid1DBTableView1;
    for (int row : p.currentRow() < 0 ? QList<int>() : p.selectedRows())
        loturi << LabelLot{p.value(row, QStringLiteral("IDPROD")).toString().trimmed(),
                           p.value(row, QStringLiteral("DENPROD")).toString().trimmed(),
                           p.value(row, QStringLiteral("CODBARE")).toString().trimmed()};
    // Kept outside the lambda because the read and the final clearing need the same number.
    int tiparire = 0;
    const QString partener = rec.value(QStringLiteral("DENPART")).toString().trimmed();
    if (!shell::ScrieInBazaServer(wTr_, s_.messages(), QString(), [&] {
            tiparire = shell::UrmatoareaValoareGenerator(QStringLiteral("GEN_PRINTETICHETE_ID"), s_.tg().dgest, wTr_, 1);
            fillLabelBuffer(wTr_, tiparire, loturi, n, partener);
        }))
        return;
    std::unique_ptr<platform::report::RowBuffer> randuri;
    // The reading transaction is not the one that wrote the rows, so this step has to follow the
    // finished write above.
    if (shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
            platform::db::Query q(rTr_);
            prepareLabels(q, tiparire);
            randuri = shell::bufferQueryRows(q);
        })) {
        r->bind(QStringLiteral("rvEti5037mmv"), randuri.get());
        // The fixed false means that the directLaImprimanta box has no influence on labels.
        previewOrPrint(s_, this, *r, false);
        r->bind(QStringLiteral("rvEti5037mmv"), nullptr);
    }
    // Stands outside the `if`, so the buffer rows are cleared even when reading them back failed.
    shell::ScrieInBazaServer(wTr_, s_.messages(), QString(), [&] { clearLabelBuffer(wTr_, tiparire); });
}

} // namespace receptions
