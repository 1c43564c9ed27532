// The register's documents panel for PDF quality reports and its custody
// panel: both render reports of the document layouts into files of a folder.

#include "platform/db/query.h"
#include "platform/report/document.h"
#include "platform/ui/floating_panel.h"
#include "platform/ui/grid.h"
#include "receptions/reception_print.h"
#include "receptions/reception_quality_reports.h"
#include "receptions/ui/reception_controls.h"
#include "receptions/ui/reception_register_window.h"
#include "receptions/ui/report_output.h"
#include "shell/reports/report_modules.h"
#include "shell/core/audit.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/write_pattern.h"
#include "shell/reports/query_rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace receptions {

namespace {

const QString kTitlu = QStringLiteral("Dosar receptii");

// Replaces the text of a layout item and leaves its visibility alone. A layout without that item
// is passed over, so customised layouts may drop it.
void textSiVizibil(platform::report::Report& r, const QString& item, const QString& text)
{
    if (platform::report::Item* i = r.layout().findItem(item))
        i->text = text;
}

} // namespace

// Opens the one documents panel in either of two modes: tip 1 is for DocX and any other value for
// PDF. The mode is kept in tipDocumente_.
void TForm120::arataDocumente(int tip)
{
    tipDocumente_ = tip;
    tipDocumente->setText(tip == 1 ? QStringLiteral("Procese verbale .DocX") : QStringLiteral("Procese verbale.pdf"));
    // The template buttons apply to DocX alone. Adding one also needs the right to open its
    // picker, which deleting does not.
    adaugaSablon->setEnabled(tip == 1 && s_.pickers().canOpen(QStringLiteral("TForm949")));
    stergeSablon->setEnabled(tip == 1);
    panouDocumente->showCentred();
}

// Writes PDF reports for the selected receptions, either one file for them together or one for
// each. The checks come first, then the receptions are registered under a temporary key, and
// finally the lines stored under that key are read back and rendered. The early returns all come
// before the save button is disabled, so none of them leaves it disabled.
void TForm120::genereazaPvCalitate()
{
    // Borrows the custody panel's check for the folder alone. The other fields are left blank
    // here, so a refusal that concerns them is expected and ignored; field 0 is the folder.
    CustodyFields verificare;
    verificare.folder = cale->text();
    if (const std::optional<CustodyRefusal> r = custodyRefusal(verificare); r && r->field == 0) {
        s_.messages().eroare(kTitlu, r->text);
        cale->setFocus();
        return;
    }
    const QString folder = cale->text().trimmed();
    const QList<int> randuri = cxGrid2DBTableView1->currentRow() < 0 ? QList<int>() : cxGrid2DBTableView1->selectedRows();
    if (randuri.isEmpty())
        return;
    const auto val = [this](int r, const char* f) { return cxGrid2DBTableView1->value(r, QLatin1String(f)); };
    // A cumulated report prints one supplier, so each row is compared with the first. This happens
    // before anything is written, and a mixed selection leaves no trace in the database.
    if (pvCumulat->isChecked())
        for (int r : randuri)
            if (val(r, "IDPART") != val(randuri.first(), "IDPART")) {
                s_.messages().eroare(kTitlu, QStringLiteral("Ati selectat furnizori diferiti ! Pentru a genera un proces verbal "
                                                            "cumulat trebuie sa fie acelasi furnizor ! "));
                return;
            }
    // The layout is fetched before the first write, so a missing one ends the run without touching
    // the database.
    platform::report::Report* r = documentReport(s_, QStringLiteral("rv"), QStringLiteral("rpvreceptii"), kTitlu);
    if (!r)
        return;
    // 0 means that no key has been taken yet. The generator is asked once, and later runs from
    // this window use the same key again; if the key cannot be obtained, the run ends here.
    if (cheieTemporara_ == 0 &&
        !shell::ScrieInBazaServer(wTr_, s_.messages(), QString(), [&] {
            cheieTemporara_ = shell::UrmatoareaValoareGenerator(QStringLiteral("iddoc"), s_.tg().dgest, wTr_, 1);
        }))
        return;
    QString numere, partener, tipDoc;
    int ultim = 0;
    shell::ScrieInBazaServer(wTr_, s_.messages(), QString(), [&] { startQualityRun(wTr_, cheieTemporara_); });
    // Each reception is added in a write of its own. A failure stops the loop, with the receptions
    // before it already added, and the journal entry is reached only after a successful write.
    for (int row : randuri) {
        const int id = val(row, "IDDOCTMP").toInt();
        if (!shell::ScrieInBazaServer(wTr_, s_.messages(), QString(),
                                      [&] { addToQualityRun(wTr_, cheieTemporara_, id, marcheazaListat->isChecked()); }))
            break;
        shell::JurnalOperatie(s_.context().NumePrenumeUtilizator, s_.context().NumeCalculator,
                              QStringLiteral("Receptii cantitative"), QStringLiteral("Proces verbal generat"),
                              val(row, "NRDOC").toString() + u' ' + val(row, "DENPART").toString() + QStringLiteral(" Nir ") +
                                  val(row, "NRNIR").toString(),
                              QStringLiteral("Tiparire"), s_.tg().dgest, wTr_);
        // Builds the number list of the cumulated report: receptions 101 and 102 give " 101,102",
        // with a space at the front and commas between.
        numere += (numere.isEmpty() ? QStringLiteral(" ") : QStringLiteral(",")) + val(row, "NRDOC").toString().trimmed();
        // These keep the values of the last row. For a cumulated report the supplier is the same
        // on every row, as checked above, while the document type is that of the last reception.
        partener = val(row, "DENPART").toString().trimmed();
        tipDoc = val(row, "TIPDOC").toString().trimmed();
        ultim = id;
    }
    // The progress loop below calls processEvents, which lets clicks through. An enabled button
    // could start a second run with the same key inside this one.
    salveazaDocumente->setEnabled(false);
    // These parameters hold for the whole run; the number, type and supplier are added before each
    // file. The registration line needs both its parts: a number 15 without a date prints nothing.
    QHash<QString, QString> p{{"lucrare", lucrare->text()},
                              {"docconform", alteSpecificatii->text()},
                              {"grupa", grupa->text()},
                              {"nrsidata", nrInregistrare->text().trimmed().isEmpty() || dataInregistrare->text().trimmed().isEmpty()
                                               ? QString()
                                               : QStringLiteral("Nr inregistrare ") + nrInregistrare->text() +
                                                     QStringLiteral(" din data ") + dataInregistrare->text()}};
    // Gives the parameters titlu1 to titlu4 and responsabil1 to responsabil4. The plain "titlu"
    // set further down is a separate one, the report's heading.
    for (int i = 0; i < 4; ++i) {
        p.insert(QStringLiteral("titlu%1").arg(i + 1), titluri[i]->text());
        p.insert(QStringLiteral("responsabil%1").arg(i + 1), responsabili[i]->text());
    }
    // The ten texts are read in one scope and kept under their own names. If the read fails,
    // value() returns an empty string for a missing name, so the report is still made, with blank
    // captions.
    QHash<QString, QString> texte;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        for (const char* m : {"Titlu raport receptii cantitative", "Text grupa receptii cantitative",
                              "Text descriere receptii cantitative", "Text concluzii receptii cantitative",
                              "Text executant receptii cantitative", "Text nume si prenume receptii cantitative",
                              "Text semnatura receptii cantitative", "Text beneficiar receptii cantitative",
                              "Text furnizor receptii cantitative", "Text nr. document si tip doc. receptii cantitative"})
            texte.insert(QString::fromUtf8(m), shell::TextMacheta(s_.tg().dgest, rTr_, QString::fromUtf8(m)));
    });
    p.insert(QStringLiteral("titlu"), texte.value(QStringLiteral("Titlu raport receptii cantitative")).trimmed());
    p.insert(QStringLiteral("descriere"), texte.value(QStringLiteral("Text descriere receptii cantitative")).trimmed());
    p.insert(QStringLiteral("concluzii"), texte.value(QStringLiteral("Text concluzii receptii cantitative")).trimmed());
    // Three of the texts went into parameters above; these seven replace the text of layout items.
    // The names must match the list read above letter for letter, or the item is emptied.
    const std::pair<const char*, const char*> campuri[] = {
        {"DataMemo3", "Text grupa receptii cantitative"},           {"DataText1", "Text executant receptii cantitative"},
        {"DataText2", "Text nume si prenume receptii cantitative"}, {"DataText3", "Text semnatura receptii cantitative"},
        {"DataText10", "Text beneficiar receptii cantitative"},     {"DataMemo7", "Text furnizor receptii cantitative"},
        {"DataMemo9", "Text nr. document si tip doc. receptii cantitative"}};
    for (const auto& [item, macheta] : campuri)
        textSiVizibil(*r, QLatin1String(item), texte.value(QLatin1String(macheta)));
    if (r->layout().findItem(QStringLiteral("fisat2")))
        r->setVisible(QStringLiteral("fisat2"), false);
    // Taken once, so that all files of a run carry the same time mark.
    const QString marca = MarcaTimpFisier(QDateTime::currentDateTime());
    // Renders one file. It captures p by reference, so the caller has to put the document's
    // number, type and supplier there before the call. If the lines cannot be read, this file is
    // skipped and the caller carries on with the next.
    const auto tipareste = [&](int id, const QString& fisier) {
        std::unique_ptr<platform::report::RowBuffer> linii;
        if (!shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
                platform::db::Query q(rTr_);
                prepareQualityLines(q, cheieTemporara_, id);
                // The rows are copied into a buffer, so the read scope is already closed when the
                // slower rendering starts.
                linii = shell::bufferQueryRows(q);
            }))
            return;
        applyParameters(*r, p);
        r->bind(QStringLiteral("rvprocverbale"), linii.get());
        renderToPdf(s_, *r, QDir(folder).filePath(fisier), kTitlu);
        // The report holds a bare pointer to linii, which is destroyed on return. Unbinding first
        // keeps the report from pointing at freed rows when it is used for the next file.
        r->bind(QStringLiteral("rvprocverbale"), nullptr);
    };
    if (pvCumulat->isChecked()) {
        p.insert(QStringLiteral("nrdoc"), numere);
        p.insert(QStringLiteral("tipdocument"), tipDoc);
        p.insert(QStringLiteral("furnizor"), partener);
        // The cumulated file passes 0 where the separate files pass a reception's id.
        tipareste(0, cumulatedReportName(partener, marca));
    } else {
        progres->setRange(0, static_cast<int>(randuri.size()));
        progres->setValue(0);
        progres->show();
        for (int row : randuri) {
            p.insert(QStringLiteral("nrdoc"), val(row, "NRDOC").toString().trimmed());
            p.insert(QStringLiteral("tipdocument"), val(row, "TIPDOC").toString().trimmed());
            p.insert(QStringLiteral("furnizor"), val(row, "DENPART").toString().trimmed());
            tipareste(val(row, "IDDOCTMP").toInt(),
                      receptionReportName(val(row, "NRDOC").toString().trimmed(), val(row, "DENPART").toString().trimmed(), marca));
            // Counts the rows handled, including one whose lines could not be read, so the bar
            // always reaches its end.
            progres->setValue(progres->value() + 1);
            // Lets the bar repaint between files, since this loop otherwise blocks the event loop.
            QApplication::processEvents();
        }
        progres->hide();
    }
    salveazaDocumente->setEnabled(true);
    panouDocumente->hide();
    // ultim is the last reception added to the run, so the register comes back to it after
    // reloading.
    reloadOn(ultim);
}

// Builds the custody panel's ten edits, which salveazaCustodie reads directly; this must therefore
// have run before a save. The helper names the edit, adds it to the form under its caption and
// returns it for the member.
void TForm120::buildCustodyPanel()
{
    panouCustodie = new platform::ui::FloatingPanel(this, QStringLiteral("panouCustodie"),
                                                    QStringLiteral("Proces verbal de custodie"));
    auto* f = new QFormLayout;
    const auto edit = [&](const char* caption, const char* name) {
        QLineEdit* e = lineEdit(panouCustodie, name);
        f->addRow(QString::fromUtf8(caption), e);
        return e;
    };
    caleCustodie = edit("Cale", "caleCustodie");
    nrProces = edit("Nr proces verbal", "nrProces");
    dataPv = edit("Data PV", "dataPv");
    deponent = edit("Deponent", "deponent");
    sediu = edit("Sediu", "sediu");
    registruComert = edit("Registru comertului", "registruComert");
    codFiscal = edit("Cod fiscal", "codFiscal");
    reprezentantDeponent = edit("Reprezentant deponet", "reprezentantDeponent");
    reprezentantDepozitar = edit("Reprezentant depozitar", "reprezentantDepozitar");
    dataCustodie = edit("Data ", "dataCustodie");
    panouCustodie->body()->addLayout(f);
    salveazaCustodieB = panouCustodie->addButton("salveazaCustodie", QStringLiteral("&Salveaza"));
    connect(salveazaCustodieB, &QPushButton::clicked, this, &TForm120::salveazaCustodie);
    panouCustodie->addExitButton();
}

// Writes one custody report in PDF for each selected reception, numbered upwards from the number
// typed in the panel. The panel stays open afterwards.
void TForm120::salveazaCustodie()
{
    const QList<int> randuri = cxGrid2DBTableView1->currentRow() < 0 ? QList<int>() : cxGrid2DBTableView1->selectedRows();
    if (randuri.isEmpty())
        return;
    // The values follow the member order of CustodyFields. The address, trade register number, tax
    // code and custody date are not part of it and go into the report without a check.
    const CustodyFields c{caleCustodie->text(), nrProces->text(), dataPv->text(), deponent->text(),
                          reprezentantDeponent->text(), reprezentantDepozitar->text()};
    if (const std::optional<CustodyRefusal> refuz = custodyRefusal(c)) {
        s_.messages().eroare(kTitlu, refuz->text);
        // refuz->field is used as an index here, so this list must keep the same order as the
        // values in c. Field 3, for example, moves the focus to deponent.
        const QList<QLineEdit*> campuri{caleCustodie, nrProces, dataPv, deponent, reprezentantDeponent, reprezentantDepozitar};
        campuri[refuz->field]->setFocus();
        return;
    }
    platform::report::Report* r = documentReport(s_, QStringLiteral("rv"), QStringLiteral("rpvcustodie"), kTitlu);
    if (!r)
        return;
    salveazaCustodieB->setEnabled(false);
    const shell::DateFirma& firma = s_.context().DataFirma;
    // The depositor's details come from the panel and the company's own from the context. Each
    // representative fills two parameters, as the layout prints the name under both. The odd
    // spellings are the parameter names themselves and cannot be corrected here alone.
    QHash<QString, QString> p{{"denfirma", deponent->text()},
                              {"sediufirma", sediu->text()},
                              {"nrcomfirma", registruComert->text()},
                              {"cffirma", codFiscal->text()},
                              {"reprezfirma", reprezentantDeponent->text()},
                              {"deponet", reprezentantDeponent->text()},
                              {"reprezentant", reprezentantDepozitar->text()},
                              {"depzitar", reprezentantDepozitar->text()},
                              {"data", dataCustodie->text()},
                              {"numefirma", firma.denumire},
                              {"adresa", firma.adresa},
                              {"nrcom", firma.comert},
                              {"cf", firma.codfiscal}};
    if (r->layout().findItem(QStringLiteral("fisat")))
        r->setVisible(QStringLiteral("fisat"), false);
    // An empty or invalid date becomes an empty string, so a reception without one prints a blank.
    const auto data = [](const QVariant& v) { return v.toDate().toString(QStringLiteral("dd.MM.yyyy")); };
    // With 7 as the start and three rows selected, the reports are numbered 7, 8 and 9. The edit
    // follows along and ends at 9, the last number used.
    int numar = custodyStart(nrProces->text());
    for (int row : randuri) {
        const auto val = [&](const char* f) { return cxGrid2DBTableView1->value(row, QLatin1String(f)); };
        nrProces->setText(QString::number(numar));
        p.insert(QStringLiteral("nrdata"), QString::number(numar) + QStringLiteral(" din ") + dataPv->text());
        p.insert(QStringLiteral("nir"), val("NRNIR").toString().trimmed());
        p.insert(QStringLiteral("datanir"), data(val("DATAR")));
        p.insert(QStringLiteral("furnizor"), val("DENPART").toString().trimmed());
        p.insert(QStringLiteral("nrdoc"), val("NRDOC").toString().trimmed());
        p.insert(QStringLiteral("datadoc"), data(val("DATA")));
        // Has to be repeated for each row, because the number and the reception's details in p
        // have just changed.
        applyParameters(*r, p);
        shell::LeagaRandUnic(*r);
        // The file name depends on the number alone, so it is the step of numar that keeps the
        // reports of one run apart.
        renderToPdf(s_, *r, QDir(caleCustodie->text().trimmed()).filePath(custodyReportName(numar)), kTitlu);
        // Takes the binding off the layout's pipeline before the next pass calls LeagaRandUnic
        // again, and leaves the report unbound after the last one.
        r->bind(r->layout().pipeline, nullptr);
        ++numar;
    }
    salveazaCustodieB->setEnabled(true);
}

} // namespace receptions
