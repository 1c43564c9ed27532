/*
 * Prints the register's current invoice as a preview, a PDF file, an e-mail attachment or an
 * opened file, and writes PDFs for a whole selection. The buttons and the notification all go
 * through tipareste, which reads and prepares everything inside one read scope and then decides on
 * the output from the two check boxes. The options come from the panel at the time of each print.
 * adaugaTiparire places the controls in the register and also installs the query behind its
 * summary tab.
 */
#include "sales/ui/invoice_print_actions.h"

#include "platform/db/transaction.h"
#include "platform/ui/default_program.h"
#include "platform/ui/grid.h"
#include "platform/ui/named_control.h"
#include "sales/batch_pdf.h"
#include "sales/invoice_print_checks.h"
#include "sales/invoice_print_serials.h"
#include "sales/ui/invoice_print_panel.h"
#include "sales/ui/invoice_register_window.h"
#include "sales/invoice_print_lines.h"
#include "platform/db/query.h"
#include "shell/core/configuration.h"
#include "shell/core/mail_routines.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/reports/report_fonts.h"
#include "shell/reports/report_modules.h"
#include "shell/text/small_routines.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace sales {

namespace {

const QString kTitlu = QStringLiteral("Dosar facturi emise");

// The layers are laid in order: the struct's defaults, the company settings, then the ini file,
// which has the last word. If the database read fails, the defaults and the ini file still give
// usable options.
OptiuniTiparire optiuniInitiale(shell::Services& s, platform::db::Transaction& tr) {
    OptiuniTiparire o;
    shell::readScoped(tr, s.messages(), kTitlu, [&] {
        auto& db = s.tg().dgest;
        o.comandaClient = shell::ConstantaDa(db, tr, QStringLiteral("Tipareste nr. comanda client pe factura"));
        auto constanta = [&](const char* nume, const QString& implicit) {
            const QString v = shell::CautaValoare(db, tr, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"),
                                                  QStringLiteral("DENUMIRE"), QLatin1String(nume))
                                  .trimmed();
            // A missing or blank setting keeps the default model instead of replacing it with an
            // empty one.
            return v.isEmpty() ? implicit : v;
        };
        o.modelInvoice = constanta("Model invoice", o.modelInvoice);
        o.modelFactura = constanta("Model factura", o.modelFactura);
    });
    citesteOptiuniTiparire(s.context().CaleIni, o);
    return o;
}

}  // namespace

// The window is the QObject parent, so it owns this object. The named controls are kept as plain
// pointers and belong to the window's widget tree.
InvoicePrinting::InvoicePrinting(shell::Services& services, QWidget* window, platform::ui::Grid* facturi)
    : QObject(window), s_(services), window_(window), facturi_(facturi), rTr_(services.tg().dgest) {
    using platform::ui::named;
    cxButton8 = named<QPushButton>(window, "cxButton8", "O&ptiuni tiparire");
    AdvGlowButton8 = named<QPushButton>(window, "AdvGlowButton8", "&Factura");
    cxButton10 = named<QPushButton>(window, "cxButton10", "In&voice");
    AdvGlowButton7 = named<QPushButton>(window, "AdvGlowButton7", "Tipareste s&erii");
    cxCheckBox2 = named<QCheckBox>(window, "cxCheckBox2", "&Genereaza e-mail cu atasament");
    cxCheckBox14 = named<QCheckBox>(window, "cxCheckBox14", "Factura/Invoice P&DF");
    // right 530 prints the invoice and its serial annex
    AdvGlowButton8->setEnabled(s_.hasRight(530));
    AdvGlowButton7->setEnabled(s_.hasRight(530));
    cxTabControl7 = new InvoicePrintPanel(window, s_.context().CaleIni);
    cxTabControl7->arata(optiuniInitiale(s_, rTr_));
    folderDocumente = [] { return shell::FolderDocumente(); };
    deschideFisier = [](const QString& f) { platform::ui::openWithDefaultProgram(f); };
    // MailOutlook is read when the mail is sent, not when the function is set up.
    trimiteEmail = [this](const QString& catre, const QString& subiect, const QString& corp, const QString& atasament) {
        shell::TrimiteEmailPrinClient(catre, subiect, corp, atasament, s_.context().MailOutlook);
    };
    connect(cxButton8, &QPushButton::clicked, cxTabControl7, &InvoicePrintPanel::showCentred);
    connect(AdvGlowButton8, &QPushButton::clicked, this, &InvoicePrinting::AdvGlowButton8Click);
    connect(cxButton10, &QPushButton::clicked, this, &InvoicePrinting::cxButton10Click);
    connect(AdvGlowButton7, &QPushButton::clicked, this, &InvoicePrinting::AdvGlowButton7Click);
}

// Options are collected from the panel on every call, so a box ticked just before printing counts.
MediuTiparire InvoicePrinting::mediu(platform::db::Transaction& tr) const {
    // Static because the returned struct carries its address; one logo cache serves every print
    // while the program runs.
    static shell::CacheSigle sigle(shell::CaleFolderSpecial(shell::FolderSpecial::DateLocale) + QStringLiteral("/Temp"));
    return MediuTiparire{tr, s_.context(), cxTabControl7->optiuni(), aspectAntet(s_.context()), &sigle};
}

// Returns the path once a PDF is written, otherwise an empty string: for no invoice, a refusal, a
// failed read or write, and also for a plain preview. With `notificare` the PDF is written even
// when both boxes are clear.
QString InvoicePrinting::tipareste(int idDoc, Tip tip, bool notificare) {
    if (idDoc < 0) return {};
    std::unique_ptr<FacturaPregatita> f;
    QString textEmail;
    bool refuzata = false;
    const bool citit = shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        const QVariantMap antet = citesteAntetFactura(rTr_, idDoc);
        // An invoice that is no longer found leaves `f` null, and the test after the scope ends
        // the print without a message.
        if (antet.isEmpty()) return;
        // The conditions are checked before anything is prepared; the flag carries the refusal out
        // of the lambda, whose return only leaves the scope.
        if (const auto problema = VerificaConditiiFactura(rTr_, antet, citesteComutatoareTiparire(rTr_))) {
            s_.messages().eroare(kTitlu, *problema);
            refuzata = true;
            return;
        }
        MediuTiparire m = mediu(rTr_);
        f = tip == Tip::Factura ? pregatesteFactura(m, idDoc, cxTabControl7->cxComboBox3->currentIndex())
                                : pregatesteInvoice(m, idDoc);
        textEmail = shell::TextMacheta(s_.tg().dgest, rTr_, QStringLiteral("Text e-mail  factura emisa"));
    });
    // From here on only the prepared report and texts are used, outside the read scope, so the
    // preview can stay open without holding it.
    if (!citit || refuzata || !f) return {};
    const bool email = cxCheckBox2->isChecked(), pdf = cxCheckBox14->isChecked();
    if (!email && !pdf && !notificare) {
        previzualizeaza(*f->raport);
        return {};
    }
    // The file is named after the invoice, so without a usable name nothing can be written, mailed
    // or opened. The preview above does not need one.
    if (f->numeFisier.isEmpty()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Numarul facturii nu poate fi nume de fisier: ") + f->date.text("NRDOC"));
        return {};
    }
    const QString cale = QDir(folderDocumente()).filePath(f->numeFisier);
    QString eroare;
    // Mailing and opening both use this file, so it has to be written first.
    if (!scriePdf(*f, cale, &eroare)) {
        s_.messages().eroare(kTitlu, eroare);
        return {};
    }
    if (email) {
        const QString subiect = (tip == Tip::Factura ? QStringLiteral("Factura cu nr. ") : QStringLiteral("Invoice nr. ")) +
                                f->date.text("NRDOC") + u' ' + s_.context().DataFirma.denumire;
        trimiteEmail(f->date.text("ADRESAEMAIL"), subiect, textEmail, cale);
    }
    if (pdf && QFile::exists(cale)) deschideFisier(cale);
    return cale;
}

void InvoicePrinting::previzualizeaza(platform::report::Report& r) {
    shell::TForm56 previzualizare(s_.messages(), window_);
    if (previzualizare.AtribuieRaport(r)) shell::ArataPrevizualizarea()(previzualizare);
}

// Gives -1 when no row is current; tipareste and the serials command both turn negative ids away.
int InvoicePrinting::facturaCurenta() const {
    return facturi_->currentRow() < 0 ? -1 : facturi_->currentValue(QStringLiteral("IDDOC")).toInt();
}

void InvoicePrinting::AdvGlowButton8Click() { tipareste(facturaCurenta(), Tip::Factura, false); }

void InvoicePrinting::cxButton10Click() { tipareste(facturaCurenta(), Tip::Invoice, false); }

// Not subject to the invoice's print checks; an invoice without serials shows nothing.
void InvoicePrinting::AdvGlowButton7Click() {
    const int id = facturaCurenta();
    if (id < 0) return;
    std::unique_ptr<AnexaSerii> anexa;
    // A failed read leaves the annex null, just as an invoice without serials does, so the test
    // below covers both.
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        anexa = pregatesteAnexaSerii(rTr_, id, s_.context().DataFirma, shell::SiglaAntet(s_.tg().dgest, rTr_));
    });
    if (anexa) previzualizeaza(*anexa->raport);
}

// Chooses the layout from the invoice's EXPORT field: "T" gives the bilingual one, anything else,
// including a failed read, the Romanian one. The print checks in tipareste still apply.
QString InvoicePrinting::pdfPentruNotificare(int idDoc) {
    QString exportata;
    shell::readScoped(rTr_, s_.messages(), kTitlu,
                      [&] { exportata = citesteAntetFactura(rTr_, idDoc).value(QStringLiteral("EXPORT")).toString(); });
    // Cleared so that tipareste only writes the file: the caller sends its own mail, and no viewer
    // opens. The boxes stay clear afterwards.
    cxCheckBox2->setChecked(false);
    cxCheckBox14->setChecked(false);
    return tipareste(idDoc, exportata == QLatin1String("T") ? Tip::Invoice : Tip::Factura, true);
}

void InvoicePrinting::GenereazafacturileinPDFcusalvarealorinfisiere1Click() {
    if (facturi_->currentRow() < 0) return;
    QList<int> ids;
    // Ids are gathered before any reading starts, so the batch works on a fixed list whatever
    // happens to the selection.
    for (int r : facturi_->selectedRows()) ids << facturi_->value(r, QStringLiteral("IDDOC")).toInt();
    if (ids.isEmpty()) return;
    RezultatLotPdf rezultat;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        MediuTiparire m = mediu(rTr_);
        rezultat = genereazaPdfLot(m, s_.tg().dbDoc, ids, cxTabControl7->cxComboBox3->currentIndex(), folderDocumente());
    });
    // Shown after the read scope has ended, so it does not stay open while the message waits for
    // an answer.
    if (!rezultat.eroare.isEmpty()) s_.messages().eroare(QStringLiteral("Documente comenzi clienti"), rezultat.eroare);
}

InvoicePrinting* adaugaTiparire(QWidget& window, shell::Services& services, platform::ui::Grid* facturi, QHBoxLayout* sus,
                                QHBoxLayout* jos, QMenu* meniu) {
    auto* t = new InvoicePrinting(services, &window, facturi);
    t->setObjectName(QStringLiteral("tiparireFacturi"));
    sus->addWidget(t->cxButton8);
    int i = 0;   // first on the row it is given
    // Inserted at positions 0 to 4, which puts them in this order ahead of whatever the row
    // already holds.
    for (QWidget* w : std::initializer_list<QWidget*>{t->AdvGlowButton8, t->cxButton10, t->cxCheckBox2, t->cxCheckBox14,
                                                      t->AdvGlowButton7})
        jos->insertWidget(i++, w);
    meniu->addAction(QStringLiteral("Genereaza facturile in PDF cu salvarea lor in fisiere"), t,
                     &InvoicePrinting::GenereazafacturileinPDFcusalvarealorinfisiere1Click);
    // the "Sumar factura" tab shows the printable lines under the panel's options
    TForm51::interogareSumar() = [panou = QPointer<InvoicePrintPanel>(t->cxTabControl7)](platform::db::Query& q, int id) {
        InterogarePozitiiFactura(q, id, panou ? panou->optiuni() : OptiuniTiparire());
        q.open();
    };
    return t;
}

// Finds the print object by the name given in adaugaTiparire; a register without print controls
// yields an empty string.
QString pdfFacturaPentruEmail(QWidget& registru, int idDoc) {
    auto* t = registru.findChild<InvoicePrinting*>(QStringLiteral("tiparireFacturi"));
    return t ? t->pdfPentruNotificare(idDoc) : QString();
}

}  // namespace sales
