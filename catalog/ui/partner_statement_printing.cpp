// The register's statements of account: the selected partners' balances on the
// statement accounts, all in one preview or one PDF file per partner.

#include "catalog/partner_statement.h"
#include "catalog/partner_statement_report.h"
#include "platform/ui/floating_panel.h"
#include "catalog/ui/partner_register_columns.h"
#include "catalog/ui/partner_register_window.h"

#include "platform/db/query.h"
#include "platform/report/document.h"
#include "platform/ui/grid.h"
#include "shell/core/file_dialogs.h"
#include "shell/core/read_scope.h"
#include "shell/reports/query_rows.h"
#include "shell/reports/report_modules.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Extras de cont");

} // namespace

// Adds the button and its two options to the bar, then builds the settings panel, its menu action
// and the accounts tab. AdvGlowButton9Click reads the panel's boxes directly, so their contents
// count even if the panel was never opened.
void TForm68::addStatementCommands(QHBoxLayout* bara)
{
    AdvGlowButton9 = new QPushButton(QStringLiteral("E&xtras de cont"), this);
    AdvGlowButton9->setObjectName(QStringLiteral("AdvGlowButton9"));
    AdvGlowButton9->setAutoDefault(false);
    extrasPdf = new QCheckBox(QStringLiteral("Extras de cont in format PDF"), this);
    extrasPdf->setObjectName(QStringLiteral("extrasPdf"));
    extrasEngleza = new QCheckBox(QStringLiteral("Extras in engleza"), this);
    extrasEngleza->setObjectName(QStringLiteral("extrasEngleza"));
    bara->addWidget(AdvGlowButton9);
    bara->addWidget(extrasPdf);
    bara->addWidget(extrasEngleza);
    connect(AdvGlowButton9, &QPushButton::clicked, this, &TForm68::AdvGlowButton9Click);

    panouExtras = new FloatingPanel(this, QStringLiteral("panouExtras"), QStringLiteral("Configurare extras de cont"));
    nrInregistrare = new QLineEdit(panouExtras);
    nrInregistrare->setObjectName(QStringLiteral("nrInregistrare"));
    dataInreg = new QLineEdit(panouExtras);
    dataInreg->setObjectName(QStringLiteral("dataInreg"));
    caleExtrase = new QLineEdit(panouExtras);
    caleExtrase->setObjectName(QStringLiteral("caleExtrase"));
    caleExtrase->setMinimumWidth(320);
    auto* alege = caleExtrase->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    persoaneImplicite = new QCheckBox(QStringLiteral("Persoane resposabile implicit"), panouExtras);
    persoaneImplicite->setObjectName(QStringLiteral("persoaneImplicite"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nr. inregistrare"), nrInregistrare);
    form->addRow(QStringLiteral("Data inreg"), dataInreg);
    form->addRow(QStringLiteral("Calea pentru salvarea  fisierelor"), caleExtrase);
    form->addRow(persoaneImplicite);
    panouExtras->body()->addLayout(form);
    panouExtras->addExitButton("iesireExtras");
    connect(alege, &QAction::triggered, this, [this] {
        // The dialog gets the folder now in the box; an empty answer leaves that path unchanged.
        const QString d = s_.files().existingFolder(QStringLiteral("Calea pentru salvarea  fisierelor"), caleExtrase->text());
        if (!d.isEmpty())
            caleExtrase->setText(d);
    });
    configurareExtras_ = new QAction(QStringLiteral("Configurare extras de cont ..."), this);
    configurareExtras_->setObjectName(QStringLiteral("Configurareextrasdecont1"));
    connect(configurareExtras_, &QAction::triggered, this, &TForm68::Configurareextrasdecont1Click);

    gridConturiExtras = new platform::ui::Grid(this, statementAccountColumns());
    gridConturiExtras->setObjectName(QStringLiteral("gridConturiExtras"));
    cxPageControl1->addTab(gridConturiExtras, QStringLiteral("Conturi pentru extrasele de cont ..."));
    // The accounts are read each time their tab becomes the current one, so the grid shows the
    // table as it is then and opening the register does not pay for the query.
    connect(cxPageControl1, &QTabWidget::currentChanged, this, [this] {
        if (cxPageControl1->currentWidget() != gridConturiExtras)
            return;
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            platform::db::Query q(rTrans_);
            q.setSql(QStringLiteral("select * from EXTRASCONT"));
            q.open();
            gridConturiExtras->fill(q);
        });
    });
}

void TForm68::Configurareextrasdecont1Click()
{
    panouExtras->showCentred();
}

// Works on a prepared run: PregatesteExtrase gives a run number for the selected partners, and the
// heads, lines and partner list are then read back by that number. Without PDF everything goes
// into one preview; with PDF each partner's lines are bound to the same report in turn and written
// to a file.
void TForm68::AdvGlowButton9Click()
{
    shell::ModulRapoarte* rv = s_.reports() ? shell::ModulDupaInstanta(*s_.reports(), QStringLiteral("rv")) : nullptr;
    const bool pdf = extrasPdf->isChecked();
    // The English box counts only together with PDF: ticked alone it still gives rextrasnew, with
    // PDF it gives rextraseng, and PDF alone gives rextras.
    const QString nume = !pdf ? QStringLiteral("rextrasnew")
                              : (extrasEngleza->isChecked() ? QStringLiteral("rextraseng") : QStringLiteral("rextras"));
    // Checked before the run is prepared, so that a missing layout leaves no run behind.
    if (!rv || !rv->AreMacheta(nume)) {
        s_.messages().eroare(kTitlu, QStringLiteral("Macheta %1 nu exista.").arg(nume));
        return;
    }
    const int rulare = PregatesteExtrase(wTrans_, selectedPartners());
    // From here on each return and each exception passes through this destructor, which deletes
    // the run and hides the progress bar. It must stand after the preparation because it needs the
    // run number.
    struct Cleanup {
        TForm68* w;
        platform::db::Transaction& tr;
        int rulare;
        ~Cleanup()
        {
            StergeRulareExtrase(tr, rulare);
            w->progres->hide();
        }
    } cleanup{this, wTrans_, rulare};
    const QString luna = s_.context().sufixLuna();
    platform::report::Report& raport = rv->Raport(nume);
    // For PDF the registration date is left empty and the default persons are used, whatever the
    // panel holds. The last flag is false only for PDF in English: with the English box ticked but
    // PDF off it is still true.
    StatementRequest cerere{nrInregistrare->text(), pdf ? QString() : dataInreg->text(),
                            pdf || persoaneImplicite->isChecked(), !(pdf && extrasEngleza->isChecked())};
    StatementTexts texte;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu,
                           [&] { texte = statementTexts(s_.tg().dgest, rTrans_, s_.context(), cerere); }))
        return;
    // Set once, ahead of both branches, so all the PDF files of a run carry the same texts.
    applyStatementTexts(raport, texte);

    if (!pdf) {
        // The rows are copied into buffers because the queries end with the lambda, while the
        // preview still needs the data afterwards.
        std::unique_ptr<platform::report::RowBuffer> capete, linii;
        if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
                platform::db::Query q(rTrans_);
                prepareStatementHeads(q, luna, rulare);
                capete = shell::bufferQueryRows(q);
                platform::db::Query l(rTrans_);
                prepareStatementLines(l, luna, rulare);
                linii = shell::bufferQueryRows(l);
            }))
            return;
        raport.bind(QStringLiteral("RvExtrasPart"), capete.get());
        raport.bind(QStringLiteral("RvExtras"), linii.get());
        shell::TForm56 previzualizare(s_.messages(), this);
        if (previzualizare.AtribuieRaport(raport))
            shell::ArataPrevizualizarea()(previzualizare);
        // The report belongs to the report module and outlives this method, so it must let go of
        // the two buffers before they are freed.
        raport.bind(QStringLiteral("RvExtrasPart"), nullptr);
        raport.bind(QStringLiteral("RvExtras"), nullptr);
        return;
    }

    QList<int> parteneri;
    // The ids come from the prepared run, not from the grid. If the read fails the list stays
    // empty and no file is written.
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { parteneri = statementPartners(rTrans_, rulare); });
    progres->setRange(0, static_cast<int>(parteneri.size()));
    progres->setValue(0);
    progres->show();
    for (int id : parteneri) {
        std::unique_ptr<platform::report::RowBuffer> linii;
        if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
                platform::db::Query q(rTrans_);
                // The extra id narrows the run's lines to one partner; the preview leaves it out
                // and gets them all.
                prepareStatementLines(q, luna, rulare, id);
                linii = shell::bufferQueryRows(q);
            }))
            return;
        // A partner without lines gets no file, yet the bar still moves: five partners, two of
        // them without lines, give three files and a bar at 5. The test also protects the read of
        // row 0 below, which supplies the name for the file path.
        if (linii->rowCount() > 0) {
            const QString fisier = statementPdfPath(caleExtrase->text(), s_.context().CaleDocumente,
                                                    linii->value(0, linii->fieldIndex(QStringLiteral("PARTENER"))).toString());
            QFile::remove(fisier);
            raport.bind(QStringLiteral("RvExtras"), linii.get());
            platform::report::ReportPages pagini = raport.paginate();
            QString eroare;
            const bool scris = platform::report::writePdf(pagini, fisier, &eroare);
            // Unbound before the result is looked at, so that the early return cannot leave the
            // report pointing at freed rows.
            raport.bind(QStringLiteral("RvExtras"), nullptr);
            if (!scris) {
                s_.messages().eroare(kTitlu, eroare);
                // The first failed write ends the whole run; files already written for earlier
                // partners stay on disk.
                return;
            }
        }
        progres->setValue(progres->value() + 1);
        // The loop holds the interface thread, so without this the bar would not be redrawn
        // between files.
        QApplication::processEvents();
    }
}

} // namespace catalog
