/*
 * Prints a fiscal receipt for an invoice chosen in the register window and records the payment.
 * cxButton32Click reads the selected invoice, checks that a receipt may be opened and shows the
 * panel; cxButton34Click checks the payment choice, opens the cash register, reads the invoice
 * again, prints and then records. The two steps are tied together by the document id kept in
 * idDoc_, not by the row selected at the time. Reading and recording use separate transactions on
 * the same database.
 */
#include "sales/ui/fiscal_receipt_panel.h"

#include "platform/ini/ini_file.h"
#include "platform/ui/grid.h"
#include "platform/ui/named_control.h"
#include "sales/ui/invoice_register_window.h"
#include "shell/core/data_module.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace sales {

namespace {
const QString kTitlu = QStringLiteral("Dosar facturi emise");
}

FiscalReceiptPanel::FiscalReceiptPanel(TForm51& registru, shell::Services& services)
    : FloatingPanel(&registru, QStringLiteral("cxTabControlBon"), QStringLiteral("Bon fiscal")),
      registru_(registru),
      s_(services),
      rTrans_(services.tg().dgest),
      wTrans_(services.tg().dgest) {
    cxLabel12 = new QLabel(this);
    cxLabel13 = new QLabel(this);
    cxRadioButton3 = platform::ui::named<QRadioButton>(this, "cxRadioButton3", "&Numerar");
    cxRadioButton4 = platform::ui::named<QRadioButton>(this, "cxRadioButton4", "&Card bancar - POS");
    cxRadioButton5 = platform::ui::named<QRadioButton>(this, "cxRadioButton5", "Numerar  si Card &bancar");
    // none is chosen until the user picks one
    auto* grup = new QButtonGroup(this);
    for (QRadioButton* b : {cxRadioButton3, cxRadioButton4, cxRadioButton5}) grup->addButton(b);
    cxCurrencyEdit4 = new QDoubleSpinBox(this);
    cxCurrencyEdit4->setObjectName(QStringLiteral("cxCurrencyEdit4"));
    cxCurrencyEdit4->setDecimals(4);
    // The minimum is 0, so the later check for card <= 0 catches an amount left at zero.
    cxCurrencyEdit4->setRange(0, 1e12);
    cxCurrencyEdit4->setGroupSeparatorShown(true);
    cxCheckBox15 = platform::ui::named<QCheckBox>(this, "cxCheckBox15", "&Anulat");
    auto* f = new QFormLayout;
    f->addRow(cxLabel12);
    f->addRow(cxLabel13);
    f->addRow(cxRadioButton3);
    f->addRow(cxRadioButton4);
    f->addRow(cxRadioButton5);
    f->addRow(QStringLiteral("Incasat pe card"), cxCurrencyEdit4);
    f->addRow(cxCheckBox15);
    body()->addLayout(f);
    cxButton34 = addButton("cxButton34", QStringLiteral("&Genereaza"));
    addExitButton("cxButton33");
    // Stays hidden until cxButton32Click has accepted an invoice.
    hide();
    // Default device and message box. casaMarcat is called again on each click that needs the
    // device, so assigning another function takes effect from the next click.
    casaMarcat = [] { return platform::devices::noFiscalPrinter(); };
    informeaza = [this](const QString& t) { QMessageBox::information(this, QString(), t); };
    connect(cxButton34, &QPushButton::clicked, this, &FiscalReceiptPanel::cxButton34Click);
}

// Combines two sources: the database settings and the operator's password from the CasaMarcat
// section of the ini file. They are read anew on each call, so a change applies without reopening
// the window.
SetariCasaMarcat FiscalReceiptPanel::setari() {
    SetariCasaMarcat s;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { s = citesteSetariCasaMarcat(s_.tg().dgest, rTrans_); });
    s.parolaOperator =
        platform::ini::IniFile(s_.context().CaleIni).readString(QStringLiteral("CasaMarcat"), QStringLiteral("ParolaOperator"));
    return s;
}

// Niciunul means that no button has been picked yet; cxButton34Click refuses to go on with it.
ModIncasare FiscalReceiptPanel::mod() const {
    if (cxRadioButton3->isChecked()) return ModIncasare::Numerar;
    if (cxRadioButton4->isChecked()) return ModIncasare::Card;
    if (cxRadioButton5->isChecked()) return ModIncasare::NumerarSiCard;
    return ModIncasare::Niciunul;
}

void FiscalReceiptPanel::Conectarecasademarcat1Click() {
    const auto casa = casaMarcat();
    // An empty text means the connection succeeded, so there is nothing to show.
    const QString mesaj = conecteazaCasaMarcat(*casa, setari());
    if (!mesaj.isEmpty()) s_.messages().eroare(kTitlu, mesaj);
}

void FiscalReceiptPanel::cxButton32Click() {
    platform::ui::Grid* g = registru_.facturi;
    if (g->currentRow() < 0) return;
    const int id = g->currentValue(QStringLiteral("IDDOC")).toInt();
    std::optional<FacturaBon> f;
    // Stops both when the read fails and when it finds no such invoice.
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { f = citesteFacturaBon(rTrans_, id); }) || !f) return;
    const auto& ctx = s_.context();
    // The check gets the working month and year as well as today's date, and returns the text of
    // the problem, or nothing if the receipt may be opened.
    if (const auto problema = verificaDeschidereBon(*f, setari(), ctx.LunaCurenta, ctx.AnulCurent, QDate::currentDate())) {
        s_.messages().eroare(kTitlu, *problema);
        return;
    }
    cxLabel12->setText(QStringLiteral("Factura nr. ") + f->nrDoc);
    cxLabel13->setText(QStringLiteral("Client ") + f->client);
    // The option for a cancelled receipt is shown just to users who hold right 461.
    cxCheckBox15->setVisible(s_.hasRight(461));
    SeteazaIdDocBonFiscal(id);
    showCentred();
}

void FiscalReceiptPanel::cxButton34Click() {
    const ModIncasare m = mod();
    if (m == ModIncasare::Niciunul) {
        s_.messages().eroare(kTitlu, QStringLiteral("Selectati modul de incasare numerar sau card !!!"));
        return;
    }
    const double card = cxCurrencyEdit4->value();
    // The amount is required just for a mixed payment, where it says how much of the total was
    // paid by card.
    if (m == ModIncasare::NumerarSiCard && card <= 0) {
        s_.messages().eroare(kTitlu, QStringLiteral(" Introduceti suma incasata de pe card !!!"));
        cxCurrencyEdit4->setFocus();
        return;
    }
    platform::ui::Grid* g = registru_.facturi;
    // The selection may have moved since the panel was opened, so the grid is put back on the
    // invoice. The comparison after it is needed because the row may no longer be in the list, and
    // the grid would then stand on another invoice.
    g->positionOn(QStringLiteral("IDDOC"), idDoc_);
    if (g->currentRow() < 0 || g->currentValue(QStringLiteral("IDDOC")).toInt() != idDoc_) {
        s_.messages().eroare(kTitlu, QStringLiteral("Factura pentru care se emite bon fiscal nu corespunde !!! "));
        return;
    }
    const auto casa = casaMarcat();
    // The device is opened before the invoice is read, so a device problem ends the click with
    // nothing printed.
    if (const auto problema = deschideCasaMarcat(*casa)) {
        s_.messages().eroare(kTitlu, *problema);
        return;
    }
    const SetariCasaMarcat s = setari();
    std::optional<FacturaBon> f;
    QList<LinieBon> linii;
    // Header and lines are read in the same scope at the time of printing, not reused from when
    // the panel was opened.
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            f = citesteFacturaBon(rTrans_, idDoc_);
            linii = liniiBon(rTrans_, idDoc_);
        }) || !f)
        return;
    if (linii.isEmpty()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Factura nu contine pozitii !!! "));
        return;
    }
    // Switched off before printing, so a second click cannot start another receipt while this one
    // is in progress.
    cxButton34->setEnabled(false);
    const bool anulat = cxCheckBox15->isChecked();
    const RezultatBon bon = tiparesteBon(*casa, comenziBon(linii, f->valCtva, m, card, anulat, s.parolaOperator), informeaza);
    // A cancelled receipt is not recorded as a payment: the method ends here with the panel still
    // open and the button usable again.
    if (anulat) {
        cxButton34->setEnabled(true);
        return;
    }
    const auto& ctx = s_.context();
    MediuInregistrareBon mediu{s_.tg().dgest, wTrans_, s_.state<shell::JurnalDocumente>(), ctx.sufixLuna(),
                               ctx.NumePrenumeUtilizator};
    try {
        // Uses the number returned by the printing step, so it can run just after it. The invoice
        // and settings are the same objects the receipt was built from.
        inregistreazaIncasareBon(mediu, *f, s, m, card, bon.nrBon);
    } catch (const std::exception& e) {
        // printed but not recorded: the button stays off so this window prints no second receipt
        s_.messages().eroare(QString(), shell::MesajEroareServer(e));
        return;
    }
    // Reached just when the payment was recorded: the register is told about the invoice, the
    // panel closes and the button is ready for the next one.
    registru_.dupaFactura(idDoc_);
    hide();
    cxButton34->setEnabled(true);
}

}  // namespace sales
