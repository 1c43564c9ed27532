/*
 * Builds the register's correction commands and carries them out on the selected invoices. A mark
 * command writes at once; a panel is opened by its menu item, checks its value when saved and
 * closes only if the write succeeded. Both go through the window's corecteaza, while authorisation
 * requests, series links and euro rate recalculation write invoice by invoice through
 * ScrieInBazaServer. The constructor creates the menu items and remembers those bound to a right,
 * so aplicaDrepturi must run after it. Picker choices come back through a pointer to the latest
 * panels object.
 */
#include "sales/ui/invoice_bulk_edit_panels.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "platform/ui/floating_panel.h"
#include "sales/invoice_bulk_edit.h"
#include "sales/ui/invoice_register_window.h"
#include "sales/vat_codes.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"

#include <QAction>
#include <QPointer>
#include <QStyle>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace sales {

namespace {

const QString kTitlu = QStringLiteral("Dosar facturi emise");
const QString kKorvane = QStringLiteral("Korvane");
const QString kAlte = QStringLiteral("Alte optiuni");

// A QPointer turns null by itself when the register window deletes its child panels, so a picker's
// choice arriving afterwards finds nothing instead of a dangling address.
QPointer<PanouriCorectii> g_panouri;

QLineEdit* camp(QWidget* parent, const char* nume) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nume));
    return e;
}

// The edit's button opens the picker in `mode` when its area registered it.
void cuAlegere(QLineEdit* e, shell::Services& s, const QString& picker, int mode) {
    if (!s.pickers().canOpen(picker)) return;
    QAction* a = e->addAction(e->style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    QObject::connect(a, &QAction::triggered, e, [&s, picker, mode] { s.pickers().open(picker, mode); });
}

}  // namespace

PanouriCorectii::PanouriCorectii(TForm51& w) : QObject(&w), w_(w) {
    // The object built last receives the pickers' choices.
    g_panouri = this;
    marcaj(QStringLiteral("Declaratie de conformitate"), QStringLiteral("Da"));
    marcaj(QStringLiteral("Declaratie de conformitate"), QStringLiteral("Nu"));
    // 398 is the right these print approval items need; marcaj stores the pair and aplicaDrepturi
    // enables or greys the item.
    marcaj(QStringLiteral("Aprobare tiparire (conditii contractuale) ..."), QStringLiteral("Aproba tiparirea  ..."), 398);
    marcaj(QStringLiteral("Aprobare tiparire (conditii contractuale) ..."), QStringLiteral("Dezaproba tiparirea ..."), 398);
    marcaj({}, QStringLiteral("Fara restrictii la tiparire ..."), 398);

    // The save function reads nrZile only when the button is clicked. The field can therefore be
    // created after the panel, which it needs as its parent. The other panels follow the same
    // order.
    cxTabControl6 = panou("cxTabControl6", QStringLiteral("Nr zile scadenta"), QStringLiteral("Aplica scadenta nr. zile"), {}, [this] {
        // An empty box counts as 0 days; other text is read with the default locale's number
        // format.
        const double zile = QLocale().toDouble(nrZile->text().trimmed().isEmpty() ? QStringLiteral("0") : nrZile->text().trimmed());
        const auto alese = w_.facturiSelectate();
        return w_.corecteaza(kTitlu, [&](platform::db::Transaction& tr) { aplicaScadentaZile(tr, alese, zile); });
    });
    nrZile = camp(cxTabControl6, "cxCurrencyEdit21");
    cxTabControl6->body()->addWidget(nrZile);

    cxTabControl7 = panou("cxTabControl7", QStringLiteral("Scadenta"), QStringLiteral("Aplica scadenta data ..."), {}, [this] {
        QDate data;
        try {
            data = shell::DataDinText(dataScadenta->text().trimmed());
        } catch (const std::exception&) {
        }
        // A date that DataDinText refuses by throwing leaves the default QDate, which is invalid,
        // so both kinds of bad input end in this one message.
        if (!data.isValid()) {
            w_.servicii().messages().eroare(kTitlu, QStringLiteral("Introduceti data scadentei !!!"));
            dataScadenta->setFocus();
            // Returning false keeps the panel open for another try.
            return false;
        }
        const auto alese = w_.facturiSelectate();
        return w_.corecteaza(kTitlu, [&](platform::db::Transaction& tr) { aplicaScadentaData(tr, alese, data); });
    });
    dataScadenta = camp(cxTabControl7, "cxDateEdit8");
    dataScadenta->setPlaceholderText(QStringLiteral("zz.ll.aaaa"));
    cxTabControl7->body()->addWidget(dataScadenta);

    cxTabControl9 = panou("cxTabControl9", QStringLiteral("Cod lista TVA implicita"), QStringLiteral("Aplica ListaTVA la livrari ..."),
                          {}, [this] {
                              std::optional<CodTva> cod;
                              // The code is looked up again at save time, so what is applied
                              // matches the text now in the box rather than an earlier lookup. If
                              // the read fails, cod stays empty and the save is refused like an
                              // unknown code.
                              shell::readScoped(w_.citire(), w_.servicii().messages(), kTitlu,
                                                [&] { cod = codTvaLivrare(w_.citire(), cxButtonEdit14->text()); });
                              if (!cod || cod->idLista == 0) {
                                  w_.servicii().messages().eroare(kKorvane, QStringLiteral("Selectati lista pentru cote tva"));
                                  return false;
                              }
                              const auto alese = w_.facturiSelectate();
                              return w_.corecteaza(QString(), [&](platform::db::Transaction& tr) { aplicaListaTva(tr, alese, *cod); });
                          });
    cxButtonEdit14 = camp(cxTabControl9, "cxButtonEdit14");
    cotaTva = camp(cxTabControl9, "cxCurrencyEdit5");
    // The rate is only shown; citesteCodTva fills it from the code found.
    cotaTva->setReadOnly(true);
    auto* ft = new QFormLayout;
    ft->addRow(QStringLiteral("Cod"), cxButtonEdit14);
    ft->addRow(QStringLiteral("Cota TVA"), cotaTva);
    cxTabControl9->body()->addLayout(ft);
    // Qt emits editingFinished on Enter or when the field loses focus, not on setText, so
    // citesteCodTva can rewrite the box without calling itself again.
    connect(cxButtonEdit14, &QLineEdit::editingFinished, this, &PanouriCorectii::citesteCodTva);
    // The picker name and mode must match a pair registered in inregistreazaAlegerileRegistrului,
    // otherwise the choice has no handler here to receive it.
    cuAlegere(cxButtonEdit14, w_.servicii(), QStringLiteral("TForm1018"), 4);

    cxTabControl10 = panou("cxTabControl10", QStringLiteral("Modul de incasare"), QStringLiteral("Aplica modul de incasare ..."), {},
                           [this] {
                               // The code box decides, not the combo: a code typed by hand is
                               // accepted even while the mode is blank, and both texts are passed
                               // on as they stand.
                               if (cxTextEdit29->text().trimmed().isEmpty()) {
                                   w_.servicii().messages().eroare(kKorvane, QStringLiteral("Selectati modul de incasare"));
                                   cxComboBox10->setFocus();
                                   return false;
                               }
                               const auto alese = w_.facturiSelectate();
                               return w_.corecteaza(QString(), [&](platform::db::Transaction& tr) {
                                   aplicaModIncasare(tr, alese, cxTextEdit29->text(), cxComboBox10->currentText());
                               });
                           });
    cxComboBox10 = new QComboBox(cxTabControl10);
    cxComboBox10->setObjectName(QStringLiteral("cxComboBox10"));
    // The blank first entry becomes the current one, so no payment mode is preselected and saving
    // needs a deliberate choice.
    cxComboBox10->addItem(QString());
    for (const auto& m : moduriIncasare()) cxComboBox10->addItem(m.first);
    cxTextEdit29 = camp(cxTabControl10, "cxTextEdit29");
    auto* fm = new QFormLayout;
    fm->addRow(QStringLiteral("Mod"), cxComboBox10);
    fm->addRow(QStringLiteral("Cod incasare"), cxTextEdit29);
    cxTabControl10->body()->addLayout(fm);
    // Each change of mode overwrites the code, including one typed by hand. The connection comes
    // after the list is filled, so filling it does not touch the code box.
    connect(cxComboBox10, &QComboBox::currentTextChanged, this, [this](const QString& m) { cxTextEdit29->setText(codIncasare(m)); });

    cxTabControl12 = panou("cxTabControl12", QStringLiteral("Cont client"), QStringLiteral("Aplica cont client ..."), {}, [this] {
        // The account is resolved again from the text before saving. idContClient_ is 0 afterwards
        // if the account is missing, has analytic accounts or could not be read.
        citesteContClient();
        if (idContClient_ == 0) {
            w_.servicii().messages().eroare(kKorvane, QStringLiteral("Selectati cont client"));
            cxButtonEdit3->setFocus();
            return false;
        }
        const auto alese = w_.facturiSelectate();
        return w_.corecteaza(kTitlu, [&](platform::db::Transaction& tr) { aplicaContClient(tr, alese, idContClient_); });
    });
    cxButtonEdit3 = camp(cxTabControl12, "cxButtonEdit3");
    cxTabControl12->body()->addWidget(cxButtonEdit3);
    connect(cxButtonEdit3, &QLineEdit::editingFinished, this, &PanouriCorectii::citesteContClient);
    cuAlegere(cxButtonEdit3, w_.servicii(), QStringLiteral("TForm33"), 297);
    // ultima_ still holds the menu item that panou has just created for the client account. This
    // line must stay before the next panou call, or right 1286 would be tied to another panel's
    // item.
    drepturi_ << qMakePair(ultima_, 1286);

    marcaj(kAlte, QStringLiteral("Marcheaza ca export"));
    marcaj(kAlte, QStringLiteral("Marcheaza ca livrari interne"));
    marcaj(kAlte, QStringLiteral("Factura cu tva la incasare ..."));
    marcaj(kAlte, QStringLiteral("Factura fara tva la incasare ..."));
    cxTabControl13 = panou("cxTabControl13", QStringLiteral("Incadrare vanzare"), QStringLiteral("Aplica incadrare vanzare ..."), kAlte,
                           [this] {
                               const auto alese = w_.facturiSelectate();
                               return w_.corecteaza(kTitlu, [&](platform::db::Transaction& tr) {
                                   aplicaIncadrare(tr, alese, cxComboBox2->currentText());
                               });
                           });
    cxComboBox2 = new QComboBox(cxTabControl13);
    cxComboBox2->setObjectName(QStringLiteral("cxComboBox2"));
    // A classification outside the list can be typed too, since the current text is what gets
    // applied. The list itself is filled in aplicaDrepturi.
    cxComboBox2->setEditable(true);
    cxTabControl13->body()->addWidget(cxComboBox2);
    marcaj(kAlte + QStringLiteral(">Tip vanzare"), QStringLiteral("Marcheaza ca vanzare din activitatea principala"));
    marcaj(kAlte + QStringLiteral(">Tip vanzare"), QStringLiteral("Marcheaza ca vanzare din alte activitati"));
    // These two items are kept because aplicaDrepturi hides them, rather than greying them, when
    // right 1203 is missing.
    vizibila_ = marcaj(kAlte, QStringLiteral("Aplica factura vizibila ..."));
    invizibila_ = marcaj(kAlte, QStringLiteral("Aplica factura invizibila ..."));
    w_.adaugaComanda(kAlte, QStringLiteral("Stabileste legatura cu serii documente"), [this] { legaturaSerii(); });
    w_.adaugaComanda(kAlte, QStringLiteral("Trage curs euro si recalcul factura in valuta"), [this] { cursEuro(); });
    // This panel does not go through panou: solicitaAutorizarea handles its own writes and decides
    // itself when to hide the panel.
    cxTabControl16 = new platform::ui::FloatingPanel(&w_, QStringLiteral("cxTabControl16"),
                                                     QStringLiteral("Solicita autorizare pentru modificare/stergere document"));
    motivatie = new QPlainTextEdit(cxTabControl16);
    motivatie->setObjectName(QStringLiteral("cxMemo3"));
    cxTabControl16->body()->addWidget(motivatie);
    QPushButton* trimite = cxTabControl16->addButton("cxButton40", QStringLiteral("&Trimite"));
    QPushButton* renunta = cxTabControl16->addButton("cxButton41", QStringLiteral("&Renunta"));
    cxTabControl16->hide();
    connect(renunta, &QPushButton::clicked, cxTabControl16, &QWidget::hide);
    connect(trimite, &QPushButton::clicked, this, &PanouriCorectii::solicitaAutorizarea);
    w_.adaugaComanda({}, QStringLiteral("Solicita autorizare pentru modificare/stergere document"),
                     [this] { cxTabControl16->showCentred(); });
}

// The caption doubles as the key: sales::marcaj(text) finds the mark to write from the same words
// shown in the menu. Rewording an item therefore means changing that lookup as well. The namespace
// prefix is needed because this member hides the free function of the same name. The selection is
// read at the click, not when the menu is built.
QAction* PanouriCorectii::marcaj(const QString& submeniu, const QString& text, int drept) {
    QAction* a = w_.adaugaComanda(submeniu, text, [this, text] {
        const auto alese = w_.facturiSelectate();
        w_.corecteaza(kTitlu, [&](platform::db::Transaction& tr) { aplicaMarcaj(tr, alese, sales::marcaj(text)); });
    });
    // A right of 0 means none is required, and the item is left out of the list that
    // aplicaDrepturi goes through.
    if (drept) drepturi_ << qMakePair(a, drept);
    return a;
}

// Makes a hidden panel with its save and exit buttons and the menu item that opens it. The caller
// adds the fields to the returned panel. salveaza returns true only when the panel may close, so a
// failed check or write leaves the typed value on screen.
platform::ui::FloatingPanel* PanouriCorectii::panou(const char* nume, const QString& titlu, const QString& comanda,
                                                    const QString& submeniu, std::function<bool()> salveaza) {
    auto* p = new platform::ui::FloatingPanel(&w_, QLatin1String(nume), titlu);
    QPushButton* b = p->addButton("salveaza", QStringLiteral("&Salveaza"));
    p->addExitButton();
    p->hide();
    connect(b, &QPushButton::clicked, this, [p, salveaza = std::move(salveaza)] {
        if (salveaza()) p->hide();
    });
    // Remembered so that the caller can bind a right to the item before making another panel.
    ultima_ = w_.adaugaComanda(submeniu, comanda, [p] { p->showCentred(); });
    return p;
}

void PanouriCorectii::aplicaDrepturi() {
    shell::Services& s = w_.servicii();
    for (const auto& [a, drept] : drepturi_) a->setEnabled(s.hasRight(drept));
    const bool invizibile = s.hasRight(1203);
    vizibila_->setVisible(invizibile);
    invizibila_->setVisible(invizibile);
    // Emptied first so that opening the register again does not list each classification twice. If
    // the read fails, the list stays empty or partly filled, but a value can still be typed.
    cxComboBox2->clear();
    shell::readScoped(w_.citire(), s.messages(), kTitlu, [&] {
        platform::db::Query q(w_.citire());
        q.setSql(QStringLiteral("select DENUMIRE from INCADRARIVANZARINEW order by ID"));
        for (q.open(); !q.eof(); q.next()) cxComboBox2->addItem(q.field(0).asString());
    });
}

// Replaces the typed text with the code as stored and shows its rate. An unknown code, or a failed
// read, empties the box and shows 0.
void PanouriCorectii::citesteCodTva() {
    std::optional<CodTva> cod;
    // A blank box skips the query and simply resets the rate.
    if (!cxButtonEdit14->text().trimmed().isEmpty())
        shell::readScoped(w_.citire(), w_.servicii().messages(), kTitlu,
                          [&] { cod = codTvaLivrare(w_.citire(), cxButtonEdit14->text()); });
    idCodTva_ = cod ? cod->idLista : 0;
    cxButtonEdit14->setText(cod ? cod->codLista : QString());
    cotaTva->setText(cod ? QString::number(cod->cota) : QStringLiteral("0"));
}

// An account with analytic accounts cannot take invoices.
void PanouriCorectii::citesteContClient() {
    // Cleared before anything else, so each early exit or failed read leaves no account chosen.
    idContClient_ = 0;
    const QString simbol = cxButtonEdit3->text().trimmed();
    if (simbol.isEmpty()) return;
    const shell::WorkingContext& c = w_.servicii().context();
    shell::readScoped(w_.citire(), w_.servicii().messages(), kTitlu, [&] {
        platform::db::Query q(w_.citire());
        // The chart of accounts is a table per month: LunaCurenta "3" and AnulCurent "2024" give
        // NCONT032024. A table name cannot be a bound parameter, so it passes through
        // checkedIdentifier, while the account symbol is bound.
        q.setSql(QStringLiteral("select IDCONT, FELCONT from ") +
                 platform::db::checkedIdentifier(QStringLiteral("NCONT") + c.LunaCurenta.rightJustified(2, u'0') + c.AnulCurent) +
                 QStringLiteral(" where DENCONT = :d"));
        q.set("d", simbol);
        q.open();
        // FELCONT "P" marks an account with analytic accounts; it is treated like one that was not
        // found, and the id stays 0.
        if (!q.eof() && q.field("FELCONT").asString().trimmed() != QLatin1String("P")) idContClient_ = q.field("IDCONT").asInt();
    });
    // An empty box shows the user that the typed account was not accepted.
    if (idContClient_ == 0) cxButtonEdit3->clear();
}

// One request per invoice, each committed: those sent before an error stay sent.
void PanouriCorectii::solicitaAutorizarea() {
    if (motivatie->toPlainText().trimmed().isEmpty()) {
        w_.servicii().messages().eroare(kKorvane, QStringLiteral("Trebuie introdusa o motivatie/explicatie pentru autorizarea "
                                                                 "modicarii/stergerii documentului !!!"));
        motivatie->setFocus();
        return;
    }
    const QString op = w_.servicii().context().NumePrenumeUtilizator;
    // The first failed write ends the loop and returns, so the panel stays open with the
    // explanation still in it. Only a full run reloads the register and hides the panel.
    for (const FacturaSelectata& f : w_.facturiSelectate())
        if (!shell::ScrieInBazaServer(w_.scriere(), w_.servicii().messages(), kTitlu,
                                      [&] { solicitaAutorizare(w_.scriere(), f, motivatie->toPlainText(), op); }))
            return;
    w_.InterogareFacturi();
    cxTabControl16->hide();
}

// Each invoice is written on its own, and the first failure stops the run. The closing message
// therefore appears only when no write failed.
void PanouriCorectii::legaturaSerii() {
    const QString op = w_.servicii().context().NumePrenumeUtilizator;
    for (const FacturaSelectata& f : w_.facturiSelectate())
        if (!shell::ScrieInBazaServer(w_.scriere(), w_.servicii().messages(), kTitlu, [&] { leagaDeSerie(w_.scriere(), f, op); }))
            return;
    w_.servicii().messages().eroare(kTitlu, QStringLiteral("Gata"));
}

void PanouriCorectii::cursEuro() {
    // an invoice that fails is rolled back alone; the next ones go on
    for (const FacturaSelectata& f : w_.facturiSelectate())
        shell::ScrieInBazaServer(w_.scriere(), w_.servicii().messages(), QString(), [&] { recalculeazaCursEuro(w_.scriere(), f); });
}

// Returns false for an account with analytic accounts, which tells the picker that the choice was
// not taken; the account chosen before stays as it was. Otherwise the symbol and the id are set
// together, because setText does not trigger the lookup.
bool PanouriCorectii::scrieContClient(int idCont, const QString& simbol, const QString& felCont) {
    if (felCont.trimmed() == QLatin1String("P")) {
        w_.servicii().messages().eroare(QStringLiteral("Planul de conturi"), QStringLiteral("Contul ales are analitice"));
        return false;
    }
    cxButtonEdit3->setText(simbol);
    idContClient_ = idCont;
    return true;
}

// Goes through the same lookup as typing, so a picked code also gets its rate.
void PanouriCorectii::scrieCodTva(const QString& cod) {
    cxButtonEdit14->setText(cod);
    citesteCodTva();
}

// The handlers hold no window: they look up g_panouri when a row is chosen and return false if no
// register is open. The account handler also passes on the refusal of scrieContClient, while the
// VAT one reports success whenever a register is there.
void inregistreazaAlegerileRegistrului(shell::Services& services) {
    services.pickers().add(QStringLiteral("TForm33"), 297, [](const shell::PickedRow& r) {
        return g_panouri && g_panouri->scrieContClient(r.integer(QStringLiteral("IDCONT")), r.text(QStringLiteral("DENCONT")),
                                                       r.text(QStringLiteral("FELCONT")));
    });
    services.pickers().add(QStringLiteral("TForm1018"), 4, [](const shell::PickedRow& r) {
        if (!g_panouri) return false;
        g_panouri->scrieCodTva(r.text(QStringLiteral("CODTAXA")));
        return true;
    });
}

}  // namespace sales
