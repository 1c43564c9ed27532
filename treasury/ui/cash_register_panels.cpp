// TForm107's five quick-entry panels: their own edits, their lookups and pickers, and their saves.

#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "treasury/bank_accounts.h"
#include "treasury/cash_register_lookups.h"
#include "treasury/treasury_categories.h"
#include "treasury/ui/cash_register_window.h"
#include "treasury/ui/quick_entry_panel.h"
#include "treasury/ui/window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <stdexcept>

namespace treasury {

namespace {

const QString kKorvane = QStringLiteral("Korvane");

// Control names and captions for one PanouIntrare, matched to the fields of NumePanou by position:
// two swapped strings would still compile and mislabel the panel. The amounts are captioned
// "Comision" here and "Suma" in the other four.
const NumePanou kComision{"cxTabControl4", "Comisioane bancare", "dxEdit1", "cxDateEdit1", "dxEdit6", "LMDCheckBox1",
                          "cxCurrencyEdit2", "Comision(RON)", "cxCurrencyEdit6", "Comision (Valuta)", "cxLookupComboBox2",
                          "cxCurrencyEdit5", "cxButton8", "cxButton17", "cxButton16"};
const NumePanou kAvans{"cxTabControl7", "Avansuri trezorerie", "cxTextEdit5", "cxDateEdit2", "cxTextEdit6", "cxCheckBox1",
                       "cxCurrencyEdit1", "Suma(RON)", "cxCurrencyEdit3", "Suma(Valuta)", "cxLookupComboBox1",
                       "cxCurrencyEdit4", "cxButton11", "cxButton9", "cxButton10"};
const NumePanou kTransfer{"cxTabControl8", "Transfer bancar/casa", "cxTextEdit11", "cxDateEdit5", "cxTextEdit12",
                          "cxCheckBox4", "cxCurrencyEdit13", "Suma(RON)", "cxCurrencyEdit14", "Suma(Valuta)",
                          "cxLookupComboBox5", "cxCurrencyEdit15", "cxButton27", "cxButton25", "cxButton26"};
const NumePanou kFurnizor{"cxTabControl5", "Plata furnizori", "cxTextEdit7", "cxDateEdit3", "cxTextEdit8", "cxCheckBox2",
                          "cxCurrencyEdit7", "Suma(RON)", "cxCurrencyEdit8", "Suma(Valuta)", "cxLookupComboBox3",
                          "cxCurrencyEdit9", "cxButton12", "cxButton13", "cxButton14"};
const NumePanou kClient{"cxTabControl6", "Incasari clienti", "cxTextEdit10", "cxDateEdit4", "cxTextEdit9", "cxCheckBox3",
                        "cxCurrencyEdit10", "Suma(RON)", "cxCurrencyEdit11", "Suma(Valuta)", "cxLookupComboBox4",
                        "cxCurrencyEdit12", "cxButton22", "cxButton24", "cxButton23"};

// Read-only because a lookup supplies the text, such as the category name or the bank of a
// transfer; typing here would not change the id behind it.
QLineEdit* campText(QWidget* panou, const char* nume)
{
    auto* e = textEdit(panou, nume);
    e->setReadOnly(true);
    return e;
}

} // namespace

// Creates the five panels with their own fields and leaves them hidden. It has to run before
// legaPanourile, which connects signals through the pointers set here.
void TForm107::construiestePanourile()
{
    // The picker mode is 317 plus the field's constant, which tells the account fields apart in
    // one picker. Following the order in editCont, the commission account opens mode 317 and the
    // transfer's account mode 323, so renumbering the constants shifts the modes.
    const auto cont = [this](PanouIntrare* p, const char* nume, int camp) {
        return buttonEdit(p, nume, [this, camp] { s_.pickers().open(QStringLiteral("TForm33"), 317 + camp); }, true);
    };
    // The same scheme from 172: the advance's partner is 172, the supplier 173, the client 174.
    // cautaPartener repeats this sum when it opens the picker itself, so the two places must
    // agree.
    const auto partener = [this](PanouIntrare* p, const char* nume, int camp) {
        return buttonEdit(p, nume, [this, camp] { s_.pickers().open(QStringLiteral("TForm68"), 172 + camp); });
    };

    cxTabControl4 = new PanouIntrare(this, s_, kComision);
    cxButtonEdit3 = cont(cxTabControl4, "cxButtonEdit3", ContComision);
    // Each row holds the address of the member to fill, so one loop can create the three fields
    // and store them.
    const std::tuple<platform::ui::ButtonEdit**, const char*, const char*, int> gestiune[] = {
        {&cxButtonEdit7, "cxButtonEdit7", "TForm408", 45},
        {&cxButtonEdit8, "cxButtonEdit8", "TForm407", 50},
        {&cxButtonEdit6, "cxButtonEdit6", "TForm406", 55}};
    // picker and mod are copied through init-captures: C++17 does not let a lambda capture
    // structured bindings by name, and a reference into this local table would dangle by the time
    // the button is pressed.
    for (const auto& [edit, nume, picker, mod] : gestiune) {
        *edit = buttonEdit(cxTabControl4, nume, [this, picker = picker, mod = mod] {
            s_.pickers().open(QString::fromLatin1(picker), mod);
        }, true);
        // the management-accounting registers are not part of the program yet: typed codes only
        (*edit)->button->setEnabled(s_.pickers().canOpen(QString::fromLatin1(picker)));
    }
    cxButtonEdit10 = buttonEdit(cxTabControl4, "cxButtonEdit10", [this] { s_.pickers().open(QStringLiteral("TForm941"), 18); }, true);
    cxTextEdit2 = campText(cxTabControl4, "cxTextEdit2");
    // Code and name share one form row, with the name taking the spare width; alegeCategorie fills
    // both.
    auto* categorie = new QHBoxLayout;
    categorie->addWidget(cxButtonEdit10);
    categorie->addWidget(cxTextEdit2, 1);
    cxTabControl4->campuri->addRow(QStringLiteral("Cont comision bancar"), cxButtonEdit3);
    cxTabControl4->campuri->addRow(QStringLiteral("Contul de gestiune"), cxButtonEdit7);
    cxTabControl4->campuri->addRow(QStringLiteral("Clasificarea"), cxButtonEdit8);
    cxTabControl4->campuri->addRow(QStringLiteral("Centrul de cost"), cxButtonEdit6);
    cxTabControl4->campuri->addRow(QStringLiteral("Cod categorie comision"), categorie);

    cxTabControl7 = new PanouIntrare(this, s_, kAvans);
    cxButtonEdit4 = cont(cxTabControl7, "cxButtonEdit4", ContAvans);
    cxButtonEdit5 = cont(cxTabControl7, "cxButtonEdit5", ContViramenteAvans);
    cxButtonEdit9 = partener(cxTabControl7, "cxButtonEdit9", PartenerAvans);
    cxTabControl7->campuri->addRow(QStringLiteral("Cont avans trezorerie"), cxButtonEdit4);
    cxTabControl7->campuri->addRow(QStringLiteral("Cont vir. interne"), cxButtonEdit5);
    cxTabControl7->campuri->addRow(QStringLiteral("Partener corespondent"), cxButtonEdit9);

    cxTabControl8 = new PanouIntrare(this, s_, kTransfer);
    cxComboBox2 = new QComboBox(cxTabControl8);
    cxComboBox2->setObjectName(QStringLiteral("cxComboBox2"));
    cxComboBox2->addItems({QStringLiteral("Plata"), QStringLiteral("Incasare")});
    // addItems selects the first entry of an empty box by itself. Setting -1 undoes that, so an
    // untouched box gives an empty text to salveazaIntrarea instead of "Plata".
    cxComboBox2->setCurrentIndex(-1);
    cxButtonEdit17 = cont(cxTabControl8, "cxButtonEdit17", ContViramenteTransfer);
    cxButtonEdit16 = buttonEdit(cxTabControl8, "cxButtonEdit16", [this] { s_.pickers().open(QStringLiteral("TForm508"), 17); });
    cxTextEdit13 = campText(cxTabControl8, "cxTextEdit13");
    cxTextEdit14 = campText(cxTabControl8, "cxTextEdit14");
    cxButtonEdit15 = cont(cxTabControl8, "cxButtonEdit15", ContTransfer);
    cxCheckBox5 = named<QCheckBox>(cxTabControl8, "cxCheckBox5", "Calcul manual sume");
    // The box is created here and not by the panel, so the panel has to be given the pointer; of
    // the five panels only this one gets it.
    cxTabControl8->calculManual = cxCheckBox5;
    cxTabControl8->campuri->addRow(QStringLiteral("Tip transfer"), cxComboBox2);
    cxTabControl8->campuri->addRow(QStringLiteral("Cont vir. interne"), cxButtonEdit17);
    cxTabControl8->campuri->addRow(QStringLiteral("Cod cont bancar"), cxButtonEdit16);
    cxTabControl8->campuri->addRow(QStringLiteral("Specificatii cont bancar"), cxTextEdit13);
    cxTabControl8->campuri->addRow(QStringLiteral("Banca"), cxTextEdit14);
    cxTabControl8->campuri->addRow(QStringLiteral("Cont cont. bancar"), cxButtonEdit15);
    cxTabControl8->campuri->addRow(QString(), cxCheckBox5);

    cxTabControl5 = new PanouIntrare(this, s_, kFurnizor);
    cxButtonEdit11 = partener(cxTabControl5, "cxButtonEdit11", Furnizor);
    cxButtonEdit12 = cont(cxTabControl5, "cxButtonEdit12", ContFurnizor);
    AdvGlowButton9 = cxTabControl5->addButton("AdvGlowButton9", QStringLiteral("Plata &facturi"));
    cxTabControl5->campuri->addRow(QStringLiteral("Furnizor"), cxButtonEdit11);
    cxTabControl5->campuri->addRow(QStringLiteral("Cont furnizor"), cxButtonEdit12);

    cxTabControl6 = new PanouIntrare(this, s_, kClient);
    cxButtonEdit14 = partener(cxTabControl6, "cxButtonEdit14", Client);
    cxButtonEdit13 = cont(cxTabControl6, "cxButtonEdit13", ContClient);
    cxButton21 = cxTabControl6->addButton("cxButton21", QStringLiteral("Incasare &facturi"));
    cxTabControl6->campuri->addRow(QStringLiteral("Client"), cxButtonEdit14);
    cxTabControl6->campuri->addRow(QStringLiteral("Cont client"), cxButtonEdit13);
    // the payables and receivables lists are not part of the program yet
    AdvGlowButton9->setEnabled(false);
    cxButton21->setEnabled(false);

    for (PanouIntrare* p : {cxTabControl4, cxTabControl7, cxTabControl8, cxTabControl5, cxTabControl6})
        p->hide();
}

// Connects the open and save buttons and has each typed code resolved when its editing ends. The
// lookups write their result back with setText, which does not emit editingFinished, so they do
// not trigger themselves again.
void TForm107::legaPanourile()
{
    // The kind travels with its button and panel: it selects the remembered accounts on opening
    // and the fields to read on saving.
    const std::tuple<QPushButton*, PanouIntrare*, FelIntrare> panouri[] = {
        {cxButton3, cxTabControl4, FelIntrare::Comision}, {cxButton7, cxTabControl7, FelIntrare::Avans},
        {cxButton6, cxTabControl8, FelIntrare::Transfer}, {cxButton4, cxTabControl5, FelIntrare::PlataFurnizor},
        {cxButton5, cxTabControl6, FelIntrare::IncasareClient}};
    for (const auto& [buton, panou, fel] : panouri) {
        connect(buton, &QPushButton::clicked, this, [this, panou = panou, fel = fel] { deschidePanoul(panou, fel); });
        connect(panou->salveaza, &QPushButton::clicked, this, [this, panou = panou, fel = fel] { salveazaIntrarea(panou, fel); });
    }
    // Relies on the constants running without gaps from ContComision to ContTransfer in the order
    // of editCont's array. A new account field needs a place both in that range and in the array,
    // otherwise its typed code is not looked up.
    for (int camp = ContComision; camp <= ContTransfer; ++camp)
        connect(editCont(camp)->edit, &QLineEdit::editingFinished, this, [this, camp] { cautaContPanou(camp); });
    for (int camp = PartenerAvans; camp <= Client; ++camp)
        connect(editPartener(camp)->edit, &QLineEdit::editingFinished, this, [this, camp] { cautaPartener(camp); });
    // f is fixed as each lambda is created: 0 for cxButtonEdit7, 1 for cxButtonEdit8, 2 for
    // cxButtonEdit6. cautaCodGestiune uses the number both as an index and as a CodGestiune, so
    // the order must be the same there.
    int fel = 0;
    for (platform::ui::ButtonEdit* e : {cxButtonEdit7, cxButtonEdit8, cxButtonEdit6})
        connect(e->edit, &QLineEdit::editingFinished, this, [this, f = fel++] { cautaCodGestiune(f); });
    connect(cxButtonEdit10->edit, &QLineEdit::editingFinished, this, &TForm107::cautaCategorie);
    connect(cxButtonEdit16->edit, &QLineEdit::editingFinished, this, &TForm107::cautaContBancarTransfer);
}

// The array order is the numbering of the account constants, so camp must be 0 to 6. The two
// internal-transfer fields have separate places although they share one stored account.
platform::ui::ButtonEdit* TForm107::editCont(int camp) const
{
    platform::ui::ButtonEdit* const edituri[] = {cxButtonEdit3,  cxButtonEdit4,  cxButtonEdit5, cxButtonEdit12,
                                                 cxButtonEdit13, cxButtonEdit17, cxButtonEdit15};
    return edituri[camp];
}

// Here the positions 0 to 2 stand for PartenerAvans, Furnizor and Client; camp must stay within
// them.
platform::ui::ButtonEdit* TForm107::editPartener(int camp) const
{
    platform::ui::ButtonEdit* const edituri[] = {cxButtonEdit9, cxButtonEdit11, cxButtonEdit14};
    return edituri[camp];
}

// Passes the start date of the register's period to the panel, then puts back the accounts
// remembered from earlier. They are written after deschide so that nothing it does to the fields
// can replace them.
void TForm107::deschidePanoul(PanouIntrare* p, FelIntrare fel)
{
    p->deschide(rTrans_, fel, dataDinText(cxDateEdit6->text()));
    if (fel == FelIntrare::Comision && idContComision_ != 0)
        cxButtonEdit3->edit->setText(contComision_);
    if (fel == FelIntrare::Avans && idContAvans_ != 0)
        cxButtonEdit4->edit->setText(contAvans_);
    // Advance and transfer use the same internal-transfer account, so one chosen in either panel
    // reappears in the other. An id of 0 means none is remembered, and the field stays as deschide
    // left it.
    if ((fel == FelIntrare::Avans || fel == FelIntrare::Transfer) && idContViramente_ != 0)
        (fel == FelIntrare::Avans ? cxButtonEdit5 : cxButtonEdit17)->edit->setText(contViramente_);
    p->nrDoc->setFocus();
}

// A failed read leaves c empty just as an unknown code does. Either way the id becomes 0 and the
// text is cleared, so a wrong code does not stay on screen beside the id of an earlier account.
void TForm107::cautaContPanou(int camp)
{
    std::optional<ContRegistruCasa> c;
    shell::readScoped(rTrans_, s_.messages(), kKorvane,
                      [&] { c = CautaContRegistru(rTrans_, editCont(camp)->edit->text()); });
    if (c)
        alegeContPanou(camp, c->idCont, c->dencont);
    else
        alegeContPanou(camp, 0, QString());
}

// Sets the id and the visible code together; 0 with an empty text means no account. Commission,
// advance and internal transfer also pass the code to a setter, because deschidePanoul writes it
// back on the next opening.
void TForm107::alegeContPanou(int camp, int id, const QString& cod)
{
    switch (camp) {
    case ContComision:
        SeteazaIdContComision(id);
        SeteazaContComision(cod);
        break;
    case ContAvans:
        SeteazaIdContAvans(id);
        SeteazaContAvans(cod);
        break;
    case ContViramenteAvans:
    // An account chosen in the transfer panel reaches cxButtonEdit5 in this case and
    // cxButtonEdit17 after the switch, so both panels show the one account that either of them
    // will save.
    case ContViramenteTransfer:
        // one account for both panels
        SeteazaIdContViramente(id);
        SeteazaContViramente(cod);
        cxButtonEdit5->edit->setText(cod);
        break;
    case ContFurnizor: SeteazaIdContFurnizor(id); break;
    case ContClient: SeteazaIdContClient(id); break;
    case ContTransfer: SeteazaIdContTransfer(id); break;
    }
    if (camp == ContViramenteTransfer || camp == ContViramenteAvans)
        cxButtonEdit17->edit->setText(cod);
    editCont(camp)->edit->setText(cod);
}

// Resolves typed text to a partner: a single match is taken, none clears the field, several clear
// it and hand the choice to the picker. Empty text skips the query and a failed read finds
// nothing, so both end as "none".
void TForm107::cautaPartener(int camp)
{
    platform::ui::ButtonEdit* edit = editPartener(camp);
    const QString text = edit->edit->text().trimmed();
    QList<PartenerRegistruCasa> gasiti;
    if (!text.isEmpty())
        shell::readScoped(rTrans_, s_.messages(), kKorvane, [&] { gasiti = CautaParteneri(rTrans_, text); });
    if (gasiti.size() == 1) {
        alegePartener(camp, gasiti[0].idPartener, gasiti[0].denumire);
        return;
    }
    // Cleared before the picker opens, so that leaving it without a choice gives id 0 and an empty
    // field, not the previous partner's id under newly typed text.
    alegePartener(camp, 0, QString());
    if (gasiti.size() > 1 && s_.pickers().canOpen(QStringLiteral("TForm68"))) {
        // The search has to be in place before open. Typed "Pop " becomes "pop%", a lower-case
        // prefix pattern.
        s_.pickers().setSearch(QStringLiteral("TForm68"), {-1, text.toLower() + u'%'});
        s_.pickers().open(QStringLiteral("TForm68"), 172 + camp);
    }
}

// Saving takes the id while the user sees the name, so both are changed here together.
void TForm107::alegePartener(int camp, int id, const QString& denumire)
{
    switch (camp) {
    case PartenerAvans: SeteazaIdPartenerCorespondent(id); break;
    case Furnizor: SeteazaIdFurnizor(id); break;
    case Client: SeteazaIdClient(id); break;
    }
    editPartener(camp)->edit->setText(denumire.trimmed());
}

// fel selects the edit, the kind of code searched and the id that is set: 0 for the management
// account, 1 for the classification, 2 for the cost centre.
void TForm107::cautaCodGestiune(int fel)
{
    platform::ui::ButtonEdit* const edituri[] = {cxButtonEdit7, cxButtonEdit8, cxButtonEdit6};
    std::optional<int> id;
    shell::readScoped(rTrans_, s_.messages(), kKorvane,
                      [&] { id = CautaCodGestiune(rTrans_, CodGestiune(fel), edituri[fel]->edit->text()); });
    // An unknown code or a failed read wipes the text and stores 0; a known code stays as typed,
    // trimmed. When the picker button is disabled, typing is how these ids get set from the panel.
    if (!id)
        edituri[fel]->edit->clear();
    else
        edituri[fel]->edit->setText(edituri[fel]->edit->text().trimmed());
    const int valoare = id.value_or(0);
    if (fel == 0)
        SeteazaIdContGest(valoare);
    else if (fel == 1)
        SeteazaIdClasificare(valoare);
    else
        SeteazaIdCentruCost(valoare);
}

// An empty field skips the query and drops the category. "Plati" is passed because a commission is
// entered as a payment.
void TForm107::cautaCategorie()
{
    std::optional<CategorieTrezorerie> c;
    const QString text = cxButtonEdit10->edit->text().trimmed();
    if (!text.isEmpty())
        shell::readScoped(rTrans_, s_.messages(), kKorvane,
                          [&] { c = categorieDupaCod(rTrans_, text, QStringLiteral("Plati")); });
    if (c)
        alegeCategorie(c->id, c->cod, c->denumire);
    else
        alegeCategorie(0, QString(), QString());
}

void TForm107::alegeCategorie(int id, const QString& cod, const QString& denumire)
{
    SeteazaIdCategorie(id);
    cxButtonEdit10->edit->setText(cod.trimmed());
    cxTextEdit2->setText(denumire.trimmed());
}

// One code brings in the account text, the bank name and the ledger account; an empty, unknown or
// unreadable code blanks the first two.
void TForm107::cautaContBancarTransfer()
{
    const QString text = cxButtonEdit16->edit->text().trimmed();
    std::optional<ContBancar> c;
    if (!text.isEmpty())
        shell::readScoped(rTrans_, s_.messages(), kKorvane, [&] { c = contDupaCod(rTrans_, text); });
    if (c)
        alegeContBancarTransfer(c->idCont, c->codBanca, c->cont, c->banca, c->idContContabil, c->contContabil);
    else
        alegeContBancarTransfer(0, QString(), QString(), QString(), 0, QString());
}

// A found bank account also sets the paired ledger account through alegeContPanou, replacing one
// typed by hand before. One that comes with ledger id 0 and no code therefore empties that field.
void TForm107::alegeContBancarTransfer(int idContBancar, const QString& cod, const QString& cont, const QString& banca,
                                       int idContContabil, const QString& contContabil)
{
    SeteazaIdContBancarTransfer(idContBancar);
    cxButtonEdit16->edit->setText(cod.trimmed());
    cxTextEdit13->setText(cont.trimmed());
    cxTextEdit14->setText(banca.trimmed());
    // not found: the other ledger account keeps its value
    if (idContBancar != 0)
        alegeContPanou(ContTransfer, idContContabil, contContabil.trimmed());
}

// Adds what the window knows and the panel does not, the same for all five kinds. The bank account
// here is the register's own idContBancar_, not the counterpart set by alegeContBancarTransfer.
void TForm107::citesteAntetul(IntrareRapida& e) const
{
    e.idCont = idCont_;
    e.contRegistru = cxButtonEdit1->edit->text();
    e.idContBancar = idContBancar_;
    e.contPlata = cxTextEdit3->text();
    e.banca = cxTextEdit4->text();
    e.idNota = idNota_;
    e.nrNota = nrNota_;
}

// Moves the cursor to the control behind the field that VerificaIntrarea refused. The fields each
// panel has come from p; the others are members of the window, and cxButtonEdit2 lies outside the
// five panels.
void TForm107::focusRefuz(PanouIntrare* p, CampIntrare camp, FelIntrare fel)
{
    switch (camp) {
    case CampIntrare::NrDoc: p->nrDoc->setFocus(); break;
    case CampIntrare::Data: p->dataEdit->setFocus(); break;
    case CampIntrare::Suma: p->lei->setFocus(); break;
    case CampIntrare::CodContBancar: cxButtonEdit2->edit->setFocus(); break;
    case CampIntrare::TipTransfer: cxComboBox2->setFocus(); break;
    case CampIntrare::Partener: cxButtonEdit9->edit->setFocus(); break;
    // The paired account is in a different edit for each kind. The inner camp is an account
    // constant for editCont and hides the CampIntrare parameter inside these braces.
    case CampIntrare::ContPereche: {
        const int camp = fel == FelIntrare::Comision ? ContComision
                         : fel == FelIntrare::Avans  ? ContAvans
                         : fel == FelIntrare::Transfer ? ContTransfer
                         : fel == FelIntrare::PlataFurnizor ? ContFurnizor
                                                            : ContClient;
        editCont(camp)->edit->setFocus();
        break;
    }
    }
}

// Gathers the entry, checks it, writes it and then rebuilds the register. A refusal or a failed
// write returns before the panel is hidden, so the user can correct the values and save again.
void TForm107::salveazaIntrarea(PanouIntrare* p, FelIntrare fel)
{
    IntrareRapida e;
    e.fel = fel;
    p->citeste(e);
    citesteAntetul(e);
    // Fills just the fields this kind uses; the rest keep the initial values of IntrareRapida. Ids
    // come from the members set by the lookups, texts from the edits themselves.
    switch (fel) {
    case FelIntrare::Comision:
        e.idContPereche = idContComision_;
        e.contPereche = cxButtonEdit3->edit->text();
        e.idContGest = idContGest_;
        e.idClasificare = idClasificare_;
        e.idCentruCost = idCentruCost_;
        e.idCategorie = idCategorie_;
        break;
    case FelIntrare::Avans:
        e.idContPereche = idContAvans_;
        e.contPereche = cxButtonEdit4->edit->text();
        e.idContViramente = idContViramente_;
        e.idPartener = idPartenerCorespondent_;
        e.numePartener = cxButtonEdit9->edit->text();
        break;
    case FelIntrare::Transfer:
        e.idContPereche = idContTransfer_;
        e.contPereche = cxButtonEdit15->edit->text();
        e.idContViramente = idContViramente_;
        e.tipTransfer = cxComboBox2->currentText();
        break;
    case FelIntrare::PlataFurnizor:
        e.idContPereche = idContFurnizor_;
        e.contPereche = cxButtonEdit12->edit->text();
        e.idPartener = idFurnizor_;
        e.numePartener = cxButtonEdit11->edit->text();
        break;
    case FelIntrare::IncasareClient:
        e.idContPereche = idContClient_;
        e.contPereche = cxButtonEdit13->edit->text();
        e.idPartener = idClient_;
        e.numePartener = cxButtonEdit14->edit->text();
        break;
    }
    const shell::WorkingContext& ctx = s_.context();
    // Checked before the write transaction is used. The refusal carries both the message and the
    // field, which lets focusRefuz put the cursor where the correction is needed.
    if (const std::optional<RefuzIntrare> refuz = VerificaIntrarea(e, ctx.LunaCurenta, ctx.AnulCurent)) {
        s_.messages().eroare(kKorvane, refuz->mesaj);
        focusRefuz(p, refuz->camp, fel);
        return;
    }
    const shell::JurnalDocumente& jurnal = s_.state<shell::JurnalDocumente>();
    const ContextIntrare c{s_.tg().dgest, wTrans_, ctx.LunaCurenta, ctx.AnulCurent, ctx.NumePrenumeUtilizator,
                           ctx.DataFirma.centrudecontare, jurnal};
    IntrareScrisa scrisa;
    if (!shell::ScrieInBazaServer(wTrans_, s_.messages(), QString(), [&] {
            // Thrown inside the callback and before ScrieIntrarea, so that without a journal
            // writer no part of the entry is written and the failure goes through
            // ScrieInBazaServer.
            if (!jurnal.scrie)
                throw std::runtime_error("jurnalul nu este disponibil");
            scrisa = ScrieIntrarea(e, c);
        }))
        return;
    // Shows the document number returned by the write, in place of the one typed.
    p->nrDoc->setText(scrisa.nrDoc);
    p->hide();
    // Comes after the successful write, so that the rebuilt listing can include the new entry.
    RegistruCasa();
}

} // namespace treasury
