/*
 * Runs the entry form for one remittance: a header, the invoices collected through it and a split
 * of the amount over categories. The working state is b_; both lists are changed there and redrawn
 * by afiseaza, while the header's texts, date and amounts stay in the controls until
 * citesteAntetul copies them. Saving goes in a fixed order: read the header, check it, write and
 * validate the proposed accounting note, ask, write the remittance, close. The proposed note is
 * tied to a temporary id taken when the window is shown, and closing deletes the note under that
 * id.
 */
#include "treasury/ui/remittance_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/pickers.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "treasury/bank_accounts.h"
#include "treasury/settling_lookups.h"
#include "treasury/treasury_categories.h"
#include "treasury/ui/picked_open_item.h"
#include "treasury/ui/remittances_window.h"
#include "treasury/ui/settling_parts.h"
#include "treasury/ui/window_parts.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Incasari  borderou curier/platforma online");
// Passed to the category lookup by both the header field and the category lines, so the two
// resolve codes in the same way.
const QString kIncasari = QStringLiteral("Incasari");

} // namespace

// Makes the controls and connects them; the lookups run later, from the handlers. Two transactions
// are opened on the same database: rTrans_ serves the reads, wTrans_ the writes of the note and of
// the remittance.
TForm933::TForm933(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm933"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    dxEdit1 = textEdit(this, "dxEdit1");
    dxDateEdit1 = new QDateEdit(QDate::currentDate(), this);
    dxDateEdit1->setObjectName(QStringLiteral("dxDateEdit1"));
    dxDateEdit1->setCalendarPopup(true);
    cxButtonEdit1 = buttonEdit(this, "cxButtonEdit1", [this] { s_.pickers().open(QStringLiteral("TForm508"), 12); });
    contBancar = textEdit(this, "contBancar");
    contBancar->setReadOnly(true);
    // Debit and credit open the same account picker; the numbers 295 and 296 are what differs
    // between the two calls.
    dxEdit4 = buttonEdit(this, "dxEdit4", [this] { s_.pickers().open(QStringLiteral("TForm33"), 295); });
    dxEdit5 = buttonEdit(this, "dxEdit5", [this] { s_.pickers().open(QStringLiteral("TForm33"), 296); });
    dxCurrencyEdit1 = amountEdit(this, "dxCurrencyEdit1");
    cxCurrencyEdit3 = amountEdit(this, "cxCurrencyEdit3", 0);
    dxEdit2 = buttonEdit(this, "dxEdit2", [this] { s_.pickers().open(QStringLiteral("TForm68"), 159); });
    dxEdit6 = textEdit(this, "dxEdit6", 200);
    cxButtonEdit10 = buttonEdit(this, "cxButtonEdit10", [this] { s_.pickers().open(QStringLiteral("TForm941"), 10); }, true);
    denCategorie = textEdit(this, "denCategorie", 50);
    denCategorie->setReadOnly(true);
    cxCurrencyEdit1 = amountEdit(this, "cxCurrencyEdit1");
    cxCurrencyEdit1->setReadOnly(true);
    // The column order must match the value list built in afiseaza, because cells are filled by
    // position. A column added here needs its value at the same place there.
    facturi = new platform::ui::Grid(
        this, {column("factCont", "Cont contabil"), column("nrdoc", "Nr. document").count(QStringLiteral("#")),
               column("datadoc", "Data", ValueKind::Date), column("partener", "Partener"),
               amountColumn("totdoc", "Total document (RON)").sum(), amountColumn("plinc", "Suma incasata(RON)").sum(),
               amountColumn("rest", "Ramas de incasat (RON)").sum(),
               amountColumn("curent", "Operatiunea curenta (RON)").sum().editableInPlace(),
               column("id", "id", ValueKind::Integer).hidden(false), column("iddocfact", "iddocfact", ValueKind::Integer).hidden(false),
               column("idpart", "idpart", ValueKind::Integer).hidden(false),
               column("factIdCont", "IdcontCoresp", ValueKind::Integer).hidden(false)});
    facturi->setObjectName(QStringLiteral("facturi"));
    // Clearing works on b_.facturi and then redraws, so the grid and the remaining balance follow
    // the data.
    new RowCountHandle(this, "factTableView1", [this] { return int(b_.facturi.size()); }, [this] {
        b_.facturi.clear();
        afiseaza();
    });
    // Code and amount can be typed in place; the name cannot, since it is filled from the code.
    // The order again has to match afiseaza.
    repCateg = new platform::ui::Grid(this, {column("repCodCategorie", "Cod categorie").count(QStringLiteral("#")).editableInPlace(),
                                             column("repDenumire", "Denumire"),
                                             amountColumn("repSuma", "Suma repartizata in RON").sum().editableInPlace(),
                                             column("repIDCategorie", "repIDCategorie", ValueKind::Integer).hidden(false)});
    repCateg->setObjectName(QStringLiteral("repCateg"));
    for (platform::ui::Grid* g : {facturi, repCateg}) {
        // stergeRanduri removes the whole selection at once, so more than one row can be marked.
        g->setMultiSelect(true);
        g->setFilterRowVisible(true);
    }
    LMDButton5 = named<QPushButton>(this, "LMDButton5", "&Alegeti factura ...");
    LMDButton6 = named<QPushButton>(this, "LMDButton6", "S&terge");
    LMDButton3 = named<QPushButton>(this, "LMDButton3", "&Operatii contabile");
    cxButton5 = named<QPushButton>(this, "cxButton5", "A&dauga");
    cxButton6 = named<QPushButton>(this, "cxButton6", "Ster&ge");
    LMDButton1 = named<QPushButton>(this, "LMDButton1", "&Salveaza");
    LMDButton2 = named<QPushButton>(this, "LMDButton2", "&Iesire");

    auto* f1 = new QFormLayout;
    f1->addRow(QStringLiteral("Nr document/borderou"), dxEdit1);
    f1->addRow(QStringLiteral("Data"), dxDateEdit1);
    f1->addRow(QStringLiteral("Cod cont bancar"), cxButtonEdit1);
    f1->addRow(QStringLiteral("Contul  bancar in care sa facut incasarea"), contBancar);
    f1->addRow(QStringLiteral("Cont debitor"), dxEdit4);
    f1->addRow(QStringLiteral("Cont creditor"), dxEdit5);
    auto* f2 = new QFormLayout;
    f2->addRow(QStringLiteral("Suma in RON"), dxCurrencyEdit1);
    f2->addRow(QStringLiteral("Nr. nota contabila"), cxCurrencyEdit3);
    f2->addRow(QStringLiteral("Partener (curier/platforma online)"), dxEdit2);
    f2->addRow(QStringLiteral("Reprezentind"), dxEdit6);
    auto* categ = new QHBoxLayout;
    categ->addWidget(cxButtonEdit10);
    categ->addWidget(denCategorie, 1);
    f2->addRow(QStringLiteral("Cod categorie "), categ);
    f2->addRow(QStringLiteral("Ramas de justificat (RON)"), cxCurrencyEdit1);
    auto* antet = new QHBoxLayout;
    antet->addLayout(f1);
    antet->addLayout(f2);
    auto* butoaneFacturi = new QHBoxLayout;
    for (QPushButton* b : {LMDButton5, LMDButton6, LMDButton3})
        butoaneFacturi->addWidget(b);
    butoaneFacturi->addStretch();
    auto* panouFacturi = new QWidget(this);
    auto* lf = new QVBoxLayout(panouFacturi);
    lf->setContentsMargins(0, 0, 0, 0);
    lf->addLayout(butoaneFacturi);
    lf->addWidget(facturi, 1);
    auto* panouCateg = new QWidget(this);
    auto* lc = new QVBoxLayout(panouCateg);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(repCateg, 1);
    auto* bc = new QHBoxLayout;
    bc->addWidget(cxButton5);
    bc->addWidget(cxButton6);
    bc->addStretch();
    lc->addLayout(bc);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(panouFacturi);
    split->addWidget(panouCateg);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(LMDButton1);
    jos->addWidget(LMDButton2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(antet);
    l->addWidget(split, 1);
    l->addLayout(jos);
    resize(1200, 700);

    // The grid row is used directly as an index into b_.facturi, so it is checked against the list
    // first. The typed amount goes into b_ and afiseaza then rebuilds the grid and the balance;
    // writing to the grid alone would be lost at the next redraw.
    facturi->model().setCellEdit(facturi->data().columnIndex(QStringLiteral("curent")), [this](int r, const QString& text) {
        if (r < 0 || r >= b_.facturi.size())
            return false;
        b_.facturi[r].curent = numarTastat(text);
        afiseaza();
        return true;
    });
    repCateg->model().setCellEdit(repCateg->data().columnIndex(QStringLiteral("repSuma")), [this](int r, const QString& text) {
        if (r < 0 || r >= b_.categorii.size())
            return false;
        b_.categorii[r].suma = numarTastat(text);
        afiseaza();
        return true;
    });
    repCateg->model().setCellEdit(repCateg->data().columnIndex(QStringLiteral("repCodCategorie")), [this](int r, const QString& text) {
        if (r < 0 || r >= b_.categorii.size())
            return false;
        std::optional<CategorieTrezorerie> c;
        // Empty text skips the lookup, so a blank code and an unknown code end the same way, with
        // c empty.
        if (!text.trimmed().isEmpty())
            shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = categorieDupaCod(rTrans_, text, kIncasari); });
        // The amount survives a change of code: a line of 250 given an unknown code becomes id 0,
        // blank code, blank name, still 250.
        b_.categorii[r] = {c ? c->id : 0, c ? c->cod : QString(), c ? c->denumire : QString(), b_.categorii[r].suma, 0};
        afiseaza();
        return true;
    });
    connect(cxButtonEdit1->edit, &QLineEdit::editingFinished, this, &TForm933::cautaCodBanca);
    const MesajeCont mesaje{QStringLiteral("Planul de conturi"), QStringLiteral("Contul introdus nu exista !!!! "),
                            QStringLiteral("Contul introdus are analitice !!!!"), true, false};
    // One loop connects both account fields. debit, e and mesaje are captured by value because
    // they are locals that are gone by the time the handler runs.
    for (const bool debit : {true, false}) {
        QLineEdit* e = (debit ? dxEdit4 : dxEdit5)->edit;
        connect(e, &QLineEdit::editingFinished, this, [this, debit, e, mesaje] {
            // A false result sends the focus back, so the user stays on the field until the
            // account is accepted.
            if (!parasesteCont(s_, rTrans_, e, debit ? b_.idContDebit : b_.idContCredit, debit ? contDebit_ : contCredit_, mesaje))
                e->setFocus();
        });
    }
    connect(dxEdit2->edit, &QLineEdit::editingFinished, this, [this] {
        if (!parasestePartener(s_, rTrans_, dxEdit2->edit, b_.idPartener, denPartener_, QStringLiteral("Borderou incasari"), 159))
            dxEdit2->edit->setFocus();
    });
    connect(cxCurrencyEdit3, &QDoubleSpinBox::editingFinished, this,
            [this] { parasesteNota(s_, rTrans_, cxCurrencyEdit3, b_.idNota, QStringLiteral("Borderou")); });
    // The header amount enters the remaining balance, which afiseaza recalculates.
    connect(dxCurrencyEdit1, &QDoubleSpinBox::editingFinished, this, &TForm933::afiseaza);
    connect(cxButtonEdit10->edit, &QLineEdit::editingFinished, this, &TForm933::cautaCategorie);
    connect(dxEdit6, &QLineEdit::returnPressed, LMDButton5, qOverload<>(&QWidget::setFocus));
    connect(LMDButton5, &QPushButton::clicked, this, &TForm933::alegeFacturi);
    connect(LMDButton6, &QPushButton::clicked, this, [this] { stergeRanduri(false); });
    connect(cxButton6, &QPushButton::clicked, this, [this] { stergeRanduri(true); });
    connect(cxButton5, &QPushButton::clicked, this, [this] {
        // The first category line proposes the whole header amount and later ones start at 0: with
        // 1000 in the header, the first line gets 1000 and the second 0.
        b_.categorii.append({0, QString(), QString(), b_.categorii.isEmpty() ? dxCurrencyEdit1->value() : 0, 0});
        afiseaza();
    });
    // Choosing a row opens the category picker; alegeCategorie with antet false puts a choice into
    // the grid's current row.
    connect(repCateg, &platform::ui::Grid::rowChosen, this, [this] { s_.pickers().open(QStringLiteral("TForm941"), 15); });
    connect(LMDButton3, &QPushButton::clicked, this, [this] {
        // The note has to be written before the other window opens, because that window is told to
        // search by the temporary id the note was written under.
        if (!EfectuareNotaContabila()) {
            s_.messages().eroare(QStringLiteral("Korvane"), QStringLiteral("Nu pot efectua nota contabila !!!  "));
            return;
        }
        if (s_.pickers().canOpen(QStringLiteral("TForm85"))) {
            s_.pickers().setSearch(QStringLiteral("TForm85"), {-1, b_.idDocTmp});
            s_.pickers().open(QStringLiteral("TForm85"), 0);
        }
    });
    connect(LMDButton1, &QPushButton::clicked, this, &TForm933::LMDButton1Click);
    connect(LMDButton2, &QPushButton::clicked, this, &QWidget::close);
}

void TForm933::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Taking a new temporary id then would cut the window off from a note already
    // written under the old one, and closeEvent would delete under the wrong key.
    if (e->spontaneous())
        return;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { b_.idDocTmp = shell::IdTemporar(s_.tg()); });
    // Each picker button is enabled only if its window can be opened; the text fields stay usable
    // for typing.
    cxButtonEdit1->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm508")));
    cxButtonEdit10->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm941")));
    dxEdit2->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm68")));
    for (auto* b : {dxEdit4, dxEdit5})
        b->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm33")));
    LMDButton3->setEnabled(true);
    afiseaza();
    dxEdit1->setFocus();
}

// Fills the window from an existing remittance. The bank code, category code and category name
// come as separate arguments and go straight into their controls.
void TForm933::incarca(const Remittance& b, const QString& codBanca, const QString& codCategorie, const QString& den)
{
    // The edit mode and the temporary id belong to this window, not to the loaded document, so
    // they are saved around the assignment that replaces b_.
    const int mod = b_.modificare;
    const QString cheie = b_.idDocTmp;
    b_ = b;
    b_.modificare = mod;
    b_.idDocTmp = cheie;
    // Remembering the loaded code makes cautaCodBanca return early when the field is left
    // unchanged; otherwise the document's debit account and note number would be replaced by those
    // of the bank account.
    codBanca_ = codBanca;
    cxButtonEdit1->edit->setText(codBanca);
    contDebit_ = b.contDebit;
    contCredit_ = b.contCredit;
    denPartener_ = b.partener;
    dxEdit1->setText(b.nrDoc);
    dxEdit6->setText(b.explicatii);
    dxDateEdit1->setDate(b.data);
    dxCurrencyEdit1->setValue(b.suma);
    cxCurrencyEdit3->setValue(b.nrNota);
    dxEdit4->edit->setText(b.contDebit);
    dxEdit5->edit->setText(b.contCredit);
    contBancar->setText(b.contBancar);
    dxEdit2->edit->setText(b.partener);
    cxButtonEdit10->edit->setText(codCategorie);
    denCategorie->setText(den);
    // setValue does not raise editingFinished, so the balance has to be refreshed here, once the
    // amount is in its box.
    afiseaza();
}

// Besides the bank account, the choice sets the debit account to the ledger account linked to it.
// codBanca_ is updated with the field, so leaving the field afterwards does not repeat the lookup.
void TForm933::alegeContBancar(const shell::PickedRow& r)
{
    contBancar->setText(r.text(QStringLiteral("CONT")));
    codBanca_ = r.text(QStringLiteral("CODBANCA"));
    cxButtonEdit1->edit->setText(codBanca_);
    b_.idContDebit = r.integer(QStringLiteral("IDCONTCONTABIL"));
    contDebit_ = r.text(QStringLiteral("DENCONT"));
    dxEdit4->edit->setText(contDebit_);
    b_.idContBancar = r.integer(QStringLiteral("IDCONT"));
}

// Refuses an account whose FELCONT is "P", that is, one with analytic accounts under it; false
// means that neither b_ nor the field was changed. On success the id, the remembered name and the
// visible text change together, so they describe the same account.
bool TForm933::alegeCont(bool debit, const shell::PickedRow& r)
{
    if (r.text(QStringLiteral("FELCONT")) == QStringLiteral("P")) {
        s_.messages().eroare(QStringLiteral("Planul de conturi"), QStringLiteral("Contul ales are analitice"));
        return false;
    }
    (debit ? b_.idContDebit : b_.idContCredit) = r.integer(QStringLiteral("IDCONT"));
    (debit ? contDebit_ : contCredit_) = r.text(QStringLiteral("DENCONT"));
    (debit ? dxEdit4 : dxEdit5)->edit->setText(r.text(QStringLiteral("DENCONT")));
    return true;
}

// Sets the id together with the remembered name and the field's text, so that all three stand for
// the same partner.
void TForm933::alegePartener(const shell::PickedRow& r)
{
    denPartener_ = r.text(QStringLiteral("DENUMIRE"));
    dxEdit2->edit->setText(denPartener_);
    b_.idPartener = r.integer(QStringLiteral("IDPARTENER"));
}

// With antet true the choice goes to the header's category, otherwise to the current line of the
// category grid.
void TForm933::alegeCategorie(bool antet, const shell::PickedRow& r)
{
    const int id = r.integer(QStringLiteral("ID"));
    const QString cod = r.text(QStringLiteral("CODCATEG")), den = r.text(QStringLiteral("DENCATEG"));
    if (antet) {
        b_.idCategorie = id;
        cxButtonEdit10->edit->setText(cod);
        denCategorie->setText(den);
        return;
    }
    // Without a current row there is no line to receive the choice, and it is dropped.
    const int rand = repCateg->currentRow();
    if (rand < 0 || rand >= b_.categorii.size())
        return;
    // Only the category is replaced; the amount already on the line is carried over.
    b_.categorii[rand] = {id, cod, den, b_.categorii[rand].suma, 0};
    afiseaza();
}

void TForm933::adaugaFactura(const shell::PickedRow& r)
{
    RemittanceInvoice l;
    // Assigns just the AllocationLine part of the object; what RemittanceInvoice adds is set
    // separately below.
    static_cast<AllocationLine&>(l) = linieDinFacturaAleasa(r);
    l.id = 0;
    // Proposes to settle everything still open: an invoice with REST 600 starts with 600 in the
    // current operation, which the user can change in the grid.
    l.curent = l.rest;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        const shell::WorkingContext& ctx = s_.context();
        // The picked row carries the account's name but not its id, so the id is looked up for the
        // working month and year. When nothing is found, factIdCont keeps its initial value.
        if (const auto c = contDinLuna(rTrans_, ctx.LunaCurenta, ctx.AnulCurent, l.factCont))
            l.factIdCont = c->idCont;
    });
    b_.facturi.append(l);
    afiseaza();
}

// Rebuilds both grids from b_ and recalculates the balance; call it after any change to the two
// lists or to the header amount.
void TForm933::afiseaza()
{
    // Read before the rows are refilled and restored afterwards, so an edit does not move the user
    // away from the line being worked on.
    const int curent = facturi->currentRow();
    facturi->fillRows(int(b_.facturi.size()), [this](int i) {
        const RemittanceInvoice& l = b_.facturi[i];
        return QVariantList{l.factCont, l.nrdoc, l.datadoc, l.partener, l.totdoc, l.plinc, l.rest, l.curent, l.id, l.iddocfact,
                            l.idpart, l.factIdCont};
    });
    facturi->positionOnRow(curent);
    const int categorie = repCateg->currentRow();
    repCateg->fillRows(int(b_.categorii.size()), [this](int i) {
        const CategoryLine& l = b_.categorii[i];
        return QVariantList{l.cod, l.denumire, l.suma, l.idCategorie};
    });
    repCateg->positionOnRow(categorie);
    double suma = 0;
    for (const RemittanceInvoice& l : b_.facturi)
        suma += l.curent;
    // The balance is the header amount less the current operations: 1000 with lines of 600 and 250
    // leaves 150. Category amounts play no part in it.
    cxCurrencyEdit1->setValue(dxCurrencyEdit1->value() - suma);
}

void TForm933::cautaCodBanca()
{
    const QString t = cxButtonEdit1->edit->text().trimmed();
    if (t.isEmpty()) {
        if (b_.idContBancar != 0) {
            b_.idContBancar = 0;
            contBancar->clear();
        }
        return;
    }
    // An unchanged code is not looked up again, so passing through the field does not overwrite a
    // debit account or note number entered by hand.
    if (t == codBanca_)
        return;
    std::optional<ContBancar> c;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = contDupaCod(rTrans_, t); });
    // An unknown code is wiped from the field and from codBanca_ along with the account, so no
    // earlier bank account stays attached to it.
    if (!c) {
        b_.idContBancar = 0;
        contBancar->clear();
        cxButtonEdit1->edit->clear();
        codBanca_.clear();
        return;
    }
    // A code that is found also brings the account's own note number and ledger account, replacing
    // whatever stood in the note and debit fields.
    b_.idContBancar = c->idCont;
    contBancar->setText(c->cont);
    codBanca_ = t;
    b_.idNota = c->idNota;
    cxCurrencyEdit3->setValue(c->nrNota);
    b_.idContDebit = c->idContContabil;
    contDebit_ = c->contContabil;
    dxEdit4->edit->setText(c->contContabil);
}

// Runs the lookup each time the field is left. An empty or unknown code gives id 0 and blanks both
// fields; a known one is rewritten in its stored form.
void TForm933::cautaCategorie()
{
    const QString t = cxButtonEdit10->edit->text().trimmed();
    std::optional<CategorieTrezorerie> c;
    if (!t.isEmpty())
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = categorieDupaCod(rTrans_, t, kIncasari); });
    b_.idCategorie = c ? c->id : 0;
    cxButtonEdit10->edit->setText(c ? c->cod : QString());
    denCategorie->setText(c ? c->denumire : QString());
}

void TForm933::alegeFacturi()
{
    AlegereFacturi a;
    a.mod = 15;
    a.fel = QStringLiteral("De incasat");
    a.contPartener = dxEdit5->edit->text().trimmed();
    a.totiPartenerii = true;
    // The qualifier is required: inside the class the plain name finds the member function, which
    // hides the free one.
    treasury::alegeFacturi(s_, a);
    afiseaza();
}

void TForm933::stergeRanduri(bool categorii)
{
    platform::ui::Grid* g = categorii ? repCateg : facturi;
    QList<int> randuri = g->selectedRows();
    // With nothing selected the method returns before asking.
    if (randuri.isEmpty()
        || !s_.messages().confirma(kTitlu, categorii ? QStringLiteral("Sigur sterg pozitiile selectate  ?")
                                                     : QStringLiteral("Sigur sterg pozitiile selectate ?"),
                                   1))
        return;
    // Rows are removed from the highest index down. With rows 1 and 3 selected, removing 1 first
    // would shift row 3 to index 2 and the wrong line would go.
    std::sort(randuri.begin(), randuri.end(), std::greater<int>());
    for (int r : randuri) {
        if (categorii && r >= 0 && r < b_.categorii.size())
            b_.categorii.removeAt(r);
        else if (!categorii && r >= 0 && r < b_.facturi.size())
            b_.facturi.removeAt(r);
    }
    afiseaza();
}

// Copies what the controls hold into b_. The ids of accounts, partner, category and note are not
// read here, because their handlers store them as the fields change.
void TForm933::citesteAntetul()
{
    b_.nrDoc = dxEdit1->text();
    b_.data = dxDateEdit1->date();
    b_.dataText = dxDateEdit1->text();
    b_.suma = dxCurrencyEdit1->value();
    // The spin box holds a double; rounding, unlike a plain cast, cannot turn a value just under a
    // whole number into the one below.
    b_.nrNota = static_cast<int>(std::lround(cxCurrencyEdit3->value()));
    b_.contDebit = dxEdit4->edit->text();
    b_.contCredit = dxEdit5->edit->text();
    b_.contBancar = contBancar->text();
    b_.partener = dxEdit2->edit->text();
    b_.explicatii = dxEdit6->text();
}

// Writes the proposed note for the current header and reports whether it is valid. A refusal by
// refuzNotaPropusa is shown and nothing is written.
bool TForm933::EfectuareNotaContabila()
{
    citesteAntetul();
    if (const auto m = refuzNotaPropusa(b_)) {
        s_.messages().eroare(kTitlu, *m);
        return false;
    }
    shell::ScrieInBazaServer(wTrans_, s_.messages(), kTitlu, [&] { scrieNotaPropusa(wTrans_, b_); });
    // The answer comes from reading the note back under the temporary id, after the write. It
    // starts as false, so a read that does not reach the assignment counts as invalid.
    bool valida = false;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { valida = notaPropusaValida(rTrans_, b_.idDocTmp); });
    return valida;
}

void TForm933::LMDButton1Click()
{
    citesteAntetul();
    const shell::WorkingContext& ctx = s_.context();
    // The header and lines are checked against the working month and year before anything is
    // written; when the date is at fault, the focus goes to it.
    if (const auto m = verificaRemitere(b_, ctx.LunaCurenta, ctx.AnulCurent)) {
        s_.messages().eroare(m->titlu, m->mesaj);
        if (m->focusData)
            dxDateEdit1->setFocus();
        return;
    }
    // The note is written again at each save, even if it was already made with the accounting
    // button, so that it matches the header just read.
    if (!EfectuareNotaContabila()) {
        s_.messages().eroare(QStringLiteral("Korvane"), QStringLiteral("Nu pot efectua nota contabila !!!  "));
        return;
    }
    // Declining leaves the window open with its data; the proposed note stays until the next
    // attempt or until closing.
    if (!s_.messages().confirma(QStringLiteral("Efecte de platit/incasat"), QStringLiteral("Sigur salvez borderoul in baza de date ? "), 3))
        return;
    shell::Tg& tg = s_.tg();
    const ContextSalvare c{tg.dgest, wTrans_, rTrans_, ctx.LunaCurenta, ctx.AnulCurent, ctx.NumePrenumeUtilizator,
                           ctx.NumeCalculator, 0, s_.state<shell::JurnalDocumente>(), s_.messages()};
    // The write works on a copy, so a failed save leaves b_ as it was and the user can try again.
    Remittance scrisa = b_;
    if (!shell::ScrieInBazaServer(wTrans_, s_.messages(), QString(), [&] { scrieRemitere(scrisa, c); }))
        return;
    // Taken over only after a successful write; closeEvent passes idDoc on to the register.
    b_.idDoc = scrisa.idDoc;
    b_.idJurnCont = scrisa.idJurnCont;
    // Runs after the write has succeeded, outside the block passed to ScrieInBazaServer.
    dupaSalvareRemitere(scrisa, c);
    close();
}

// Reached both after a save and when the user leaves without saving, so the proposed note is
// removed in either case.
void TForm933::closeEvent(QCloseEvent* e)
{
    shell::ScrieInBazaTacut(wTrans_, [&] { stergeNotaPropusa(wTrans_, b_.idDocTmp); });
    // The register may not be open, in which case there is nothing to notify.
    if (auto* registru = s_.commands().window<TForm934>())
        registru->dupaRemitere(b_.idDoc);
    QWidget::closeEvent(e);
}

} // namespace treasury
