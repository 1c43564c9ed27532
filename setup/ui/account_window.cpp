/*
 * Builds the window that adds an account or changes an existing one, and carries its values
 * between the controls, the database reads and saveAccount. Input has two stages: kind and parent
 * come first, then cxButton4Click locks them and opens the details, while DeschideModificare goes
 * straight to the second stage. IdContParinte remembers which parent has been loaded, so leaving
 * the parent box again does not overwrite what was typed since. After a save attempt, closing the
 * window makes an open chart register requery and stand on IdCont.
 */
#include "setup/ui/account_window.h"
#include "setup/ui/lookup_box.h"
#include "platform/ui/window_keys.h"
#include "setup/account_save.h"
#include "setup/chart_lists.h"
#include "setup/ui/account_tree.h"
#include "setup/ui/chart_register_window.h"
#include "shell/core/read_scope.h"
#include "setup/ui/named_control.h"

#include "platform/db/query.h"
#include "platform/ui/grid_data.h"
#include "shell/commands/command_registry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace setup {

namespace {

const QString kTitluSp = QStringLiteral("Planul de conturi ");

// Makes a right-aligned box for an amount that can be read but not typed into.
QLineEdit* amountBox(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QString amountText(const QVariant& v)
{
    return platform::ui::formatGridNumber(v.toDouble(), QStringLiteral(",0.00"));
}

} // namespace

// Qt::Window makes this a top-level window even when a parent is given. Both transactions sit on
// the same database, but lookups run in rTrans_ so that they stay apart from the writing done
// through wTrans_.
TForm603::TForm603(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm603"));
    setWindowTitle(QStringLiteral("Cont contabil nou"));
    platform::ui::closeOnEscape(this);

    // These two buttons exclude each other because they share the window as parent. The function
    // buttons below have RadioGroup1 as parent and their own button group, so choosing one there
    // does not disturb this pair.
    cxRadioButton4 = new QRadioButton(QStringLiteral("Sintetic"), this);
    cxRadioButton4->setObjectName(QStringLiteral("cxRadioButton4"));
    cxRadioButton3 = new QRadioButton(QStringLiteral("Analitic"), this);
    cxRadioButton3->setObjectName(QStringLiteral("cxRadioButton3"));
    cxRadioButton3->setChecked(true);
    cxLookupComboBox1 = lookupBox(this, QStringLiteral("cxLookupComboBox1"), {QStringLiteral("Cont"), QStringLiteral("Descriere cont")});
    cxTextEdit4 = new QLineEdit(this);
    cxTextEdit4->setObjectName(QStringLiteral("cxTextEdit4"));
    cxTextEdit4->setReadOnly(true);
    RadioGroup1 = new QGroupBox(QStringLiteral("Functiune cont"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    functiune = new QButtonGroup(this);
    auto* fl = new QHBoxLayout(RadioGroup1);
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(functiuneText(i), RadioGroup1);
        // The button id is the index given to functiuneText. DeschideModificare and the parent
        // lookup find a button by that id, and BitBtn5Click saves it through checkedId, which is
        // -1 while no button is checked.
        functiune->addButton(r, i);
        fl->addWidget(r);
    }
    cxButton4 = new QPushButton(QStringLiteral("&Validare"), this);
    cxButton4->setObjectName(QStringLiteral("cxButton4"));

    cxTabControl1 = new QWidget(this);
    cxTabControl1->setObjectName(QStringLiteral("cxTabControl1"));
    cxTextEdit1 = new QLineEdit(cxTabControl1);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setReadOnly(true);
    cxTextEdit2 = new QLineEdit(cxTabControl1);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    // The limits here and on the name hold for setText as well as for typing, so values loaded
    // from the database are held to 50 and 150 characters too.
    cxTextEdit2->setMaxLength(50);
    cxTextEdit3 = new QLineEdit(cxTabControl1);
    cxTextEdit3->setObjectName(QStringLiteral("cxTextEdit3"));
    cxTextEdit3->setMaxLength(150);
    // The four amounts are for display: DeschideModificare fills them and BitBtn5Click does not
    // pass them to the save.
    soldInitialDebitor = amountBox(cxTabControl1);
    soldInitialCreditor = amountBox(cxTabControl1);
    soldPrecedentDebitor = amountBox(cxTabControl1);
    soldPrecedentCreditor = amountBox(cxTabControl1);
    cxLookupComboBox2 = lookupBox(cxTabControl1, QStringLiteral("cxLookupComboBox2"), {QStringLiteral("Cont"), QStringLiteral("Descriere cont")});
    cxLookupComboBox3 = lookupBox(cxTabControl1, QStringLiteral("cxLookupComboBox3"), {QStringLiteral("Cont"), QStringLiteral("Descriere cont")});
    cxLookupComboBox4 = lookupBox(cxTabControl1, QStringLiteral("cxLookupComboBox4"), {QStringLiteral("Simbol"), QStringLiteral("Denumire")});
    cxLookupComboBox4->setToolTip(QStringLiteral("Evidenta in valuta"));
    const auto check = [this](const char* name, const char* caption) { return named<QCheckBox>(cxTabControl1, name, caption); };
    cxCheckBox1 = check("cxCheckBox1", "Solduri formate din rulaje  si solduri intiale pe parteneri");
    cxCheckBox2 = check("cxCheckBox2", "Utilizat la mijloace fixe");
    cxCheckBox3 = check("cxCheckBox3", "Utilizat la la efecte de plata/incasare");
    cxCheckBox4 = check("cxCheckBox4", "Raportat in SAF-T");
    // A new account starts as reported in SAF-T; a change replaces this with the row's ISSAFT
    // value.
    cxCheckBox4->setChecked(true);
    sint = check("sint", "Vizibil in balanta sintetica");
    arb = accountTree(cxTabControl1, QStringLiteral("arb"));

    BitBtn5 = new QPushButton(QStringLiteral("&Salveaza"), this);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    BitBtn4 = new QPushButton(QStringLiteral("&Iesire"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));

    auto* sus = new QGridLayout;
    sus->addWidget(cxRadioButton4, 0, 0);
    sus->addWidget(cxRadioButton3, 0, 1);
    sus->addWidget(new QLabel(QStringLiteral("Contul parinte"), this), 1, 0);
    sus->addWidget(cxLookupComboBox1, 1, 1);
    sus->addWidget(new QLabel(QStringLiteral("Contul curent"), this), 1, 2);
    sus->addWidget(cxTextEdit4, 1, 3);
    sus->addWidget(RadioGroup1, 2, 0, 1, 3);
    sus->addWidget(cxButton4, 2, 3);

    auto* simbol = new QHBoxLayout;
    simbol->addWidget(cxTextEdit1);
    simbol->addWidget(cxTextEdit2, 1);
    auto* campuri = new QFormLayout;
    campuri->addRow(QStringLiteral("Simbol cont"), simbol);
    campuri->addRow(QStringLiteral("Denumire cont"), cxTextEdit3);
    campuri->addRow(QStringLiteral("Sold initial debitor"), soldInitialDebitor);
    campuri->addRow(QStringLiteral("Sold initial creditor"), soldInitialCreditor);
    campuri->addRow(QStringLiteral("Sold precedent debitor"), soldPrecedentDebitor);
    campuri->addRow(QStringLiteral("Sold precedent creditor"), soldPrecedentCreditor);
    campuri->addRow(QStringLiteral("Soldul final se transfera in contul"), cxLookupComboBox2);
    campuri->addRow(QStringLiteral("Soldul final  este in relatie cu contul (TVA)"), cxLookupComboBox3);
    campuri->addRow(QStringLiteral("Moneda"), cxLookupComboBox4);
    for (QCheckBox* c : {cxCheckBox1, cxCheckBox2, cxCheckBox3, cxCheckBox4, sint})
        campuri->addRow(c);
    auto* arbore = new QVBoxLayout;
    arbore->addWidget(new QLabel(QStringLiteral("Arborescenta conturi contabile"), cxTabControl1));
    arbore->addWidget(arb, 1);
    auto* detalii = new QHBoxLayout(cxTabControl1);
    detalii->addLayout(campuri, 3);
    detalii->addLayout(arbore, 2);

    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BitBtn5);
    jos->addWidget(BitBtn4);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(cxTabControl1, 1);
    lay->addLayout(jos);
    resize(1000, 620);
    // The details stay closed until the parent has been validated or an existing account is
    // opened.
    cxTabControl1->setEnabled(false);

    // These controls send their keys, and the parent box its loss of focus, through eventFilter
    // first. The currency box and the check boxes are left out and keep Qt's own key handling.
    for (QWidget* w : {static_cast<QWidget*>(cxLookupComboBox1), static_cast<QWidget*>(cxLookupComboBox2),
                       static_cast<QWidget*>(cxLookupComboBox3), static_cast<QWidget*>(cxTextEdit1),
                       static_cast<QWidget*>(cxTextEdit2), static_cast<QWidget*>(cxTextEdit3),
                       static_cast<QWidget*>(soldInitialDebitor), static_cast<QWidget*>(soldInitialCreditor),
                       static_cast<QWidget*>(soldPrecedentDebitor), static_cast<QWidget*>(soldPrecedentCreditor)})
        w->installEventFilter(this);

    // Only an analytic account takes a parent, so the box follows the state of the "Analitic"
    // button.
    connect(cxRadioButton3, &QRadioButton::toggled, cxLookupComboBox1, &QWidget::setEnabled);
    connect(cxRadioButton4, &QRadioButton::toggled, this, [this](bool sintetic) {
        if (!sintetic)
            return;
        // a synthetic account has no parent, so no prefix either
        cxLookupComboBox1->setCurrentIndex(-1);
        // Forgetting the loaded parent lets the same parent be picked again later; otherwise
        // cxLookupComboBox1Exit would see an unchanged id and skip filling the prefix.
        IdContParinte = 0;
        cxTextEdit1->clear();
        // The prefix box has no change signal connected, so the full symbol has to be rebuilt by
        // hand after the prefix is cleared.
        cxTextEdit2PropertiesChange();
        arb->clear();
    });
    connect(cxButton4, &QPushButton::clicked, this, &TForm603::cxButton4Click);
    // textChanged also fires when code sets the text, so the full symbol follows both typing and
    // loading.
    connect(cxTextEdit2, &QLineEdit::textChanged, this, &TForm603::cxTextEdit2PropertiesChange);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm603::BitBtn5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &QWidget::close);
}

// Returning true swallows the event, and returning false lets the control handle it as usual.
// Losing focus therefore loads the parent's data without taking the event away from the combo box.
bool TForm603::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut && o == cxLookupComboBox1) {
        cxLookupComboBox1Exit();
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    const bool accountBox = o == cxLookupComboBox1 || o == cxLookupComboBox2 || o == cxLookupComboBox3;
    // Delete empties any of the three account boxes, but Backspace empties only the parent and
    // closing-balance boxes. In cxLookupComboBox3 Backspace goes on to the control.
    if (accountBox && (key == Qt::Key_Delete || (key == Qt::Key_Backspace && o != cxLookupComboBox3))) {
        static_cast<QComboBox*>(o)->setCurrentIndex(-1);
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Enter works as a "next field" key: from the parent box it goes to the validation button,
    // from the other filtered controls to the next child. cxLookupComboBox3 keeps its own handling
    // of Enter.
    if (o == cxLookupComboBox1)
        cxButton4->setFocus();
    else if (o != cxLookupComboBox3)
        focusNextChild();
    else
        return false;
    return true;
}

// Opening the details locks the kind, the parent and the validation button, because the prefix and
// the values copied from the parent depend on them.
void TForm603::setDetailsEnabled(bool details)
{
    cxTabControl1->setEnabled(details);
    for (QWidget* w : {static_cast<QWidget*>(cxRadioButton3), static_cast<QWidget*>(cxRadioButton4),
                       static_cast<QWidget*>(cxLookupComboBox1), static_cast<QWidget*>(cxButton4)})
        w->setEnabled(!details);
}

// One read serves all three account boxes, so they offer the same rows. The rows are assigned
// inside the read scope but filled in after it, when the read is over.
void TForm603::loadAccounts()
{
    LookupRows rows;
    shell::readScoped(rTrans_, s_.messages(), kTitluSp, [&] { rows = masterAccountRows(rTrans_); });
    for (QComboBox* c : {cxLookupComboBox1, cxLookupComboBox2, cxLookupComboBox3})
        fillLookup(c, rows);
}

// The entries of this list are keyed by the currency symbol and not by a number: the window
// selects "RON" by text and saves currentData as a string.
void TForm603::loadCurrencies()
{
    LookupRows rows;
    shell::readScoped(rTrans_, s_.messages(), kTitluSp, [&] { rows = currencyRows(rTrans_); });
    fillLookup(cxLookupComboBox4, rows);
}

// Fills the window from a row whose fields are fetched by name through rand. The lists are loaded
// first because the selections below search them, and Modificare is set here so that a later
// showEvent does not start a new account.
void TForm603::DeschideModificare(const std::function<QVariant(const QString& field)>& rand)
{
    IdCont = rand(QStringLiteral("IDCONT")).toInt();
    SimbolInitial = rand(QStringLiteral("DENCONT")).toString();
    loadCurrencies();
    loadAccounts();
    const int parinte = rand(QStringLiteral("PARINTE")).toInt();
    // A PARINTE of 0 means no parent. A parent that is not in the list gives -1 as well, so both
    // cases go to the root branch.
    const int pozitie = parinte == 0 ? -1 : cxLookupComboBox1->findData(parinte);
    if (pozitie >= 0) {
        cxLookupComboBox1->setCurrentIndex(pozitie);
        const QString simbolParinte = cxLookupComboBox1->currentText();
        cxTextEdit1->setText(simbolParinte);
        // Splits the symbol into the fixed prefix and the editable rest. With parent 401 and
        // symbol 401.005, the parent is found at 0, the rest starts at 0 + 3, and the box gets
        // ".005". If the parent's symbol does not occur, the whole symbol becomes editable.
        const qsizetype la = SimbolInitial.indexOf(simbolParinte);
        cxTextEdit2->setText(SimbolInitial.mid(la < 0 ? 0 : la + simbolParinte.size()));
        // Marks the parent as already loaded, so that focus leaving its box does not replace this
        // account's name and function with the parent's.
        IdContParinte = parinte;
    } else {
        // an account at the root: its whole symbol is the editable part
        cxLookupComboBox1->setCurrentIndex(-1);
        cxTextEdit1->clear();
        cxTextEdit2->setText(SimbolInitial.trimmed());
    }
    cxTextEdit3->setText(rand(QStringLiteral("DENUMIRE")).toString());
    soldInitialDebitor->setText(amountText(rand(QStringLiteral("SOLDID"))));
    soldInitialCreditor->setText(amountText(rand(QStringLiteral("SOLDIC"))));
    soldPrecedentDebitor->setText(amountText(rand(QStringLiteral("RULAJPD"))));
    soldPrecedentCreditor->setText(amountText(rand(QStringLiteral("RULAJPC"))));
    // button() returns null for an id that is not in the group, and the current choice then stays
    // as it is.
    if (QAbstractButton* b = functiune->button(functiuneItem(rand(QStringLiteral("TIPCONT")).toString())))
        b->setChecked(true);
    setLookup(cxLookupComboBox4, rand(QStringLiteral("SIMBOLMONEDA")).toString().trimmed());
    cxCheckBox4->setChecked(rand(QStringLiteral("ISSAFT")).toInt() == 1);
    const bool sintetic = rand(QStringLiteral("SINTETIC")).toString().trimmed() == QLatin1String("T");
    (sintetic ? cxRadioButton4 : cxRadioButton3)->setChecked(true);
    sint->setChecked(sintetic);
    setLookup(cxLookupComboBox2, rand(QStringLiteral("CONTINCHIDSOLD")));
    setLookup(cxLookupComboBox3, rand(QStringLiteral("RELATIECONT")));
    // ALTTIP holds one digit per property, in any order, so each box looks for its own digit. A
    // value of "16" ticks the first and second boxes and leaves the third empty.
    const QString altTip = rand(QStringLiteral("ALTTIP")).toString();
    cxCheckBox1->setChecked(altTip.contains(QLatin1Char('1')) || altTip.contains(QLatin1Char('2')));
    cxCheckBox2->setChecked(altTip.contains(QLatin1Char('6')));
    cxCheckBox3->setChecked(altTip.contains(QLatin1Char('7')));
    Modificare = 1;
    // This must come after the radio buttons are set, since switching to "Analitic" enables the
    // parent box again through its toggled signal.
    setDetailsEnabled(true);
    // setText sends no signal when the text is unchanged, so the full symbol is rebuilt here in
    // case only the prefix differs.
    cxTextEdit2PropertiesChange();
    interogareArbore();
}

// DeschideModificare must run before the window is shown if an account is to be changed, because
// Modificare decides the path here. For a new account the ids are reset, the lists are read and
// focus goes to the parent box.
void TForm603::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (Modificare == 1) {
        setDetailsEnabled(true);
        loadAccounts();
        cxTextEdit2->setFocus();
        return;
    }
    IdContParinte = 0;
    IdCont = -1;
    loadCurrencies();
    // The default currency can be selected only after loadCurrencies has put the rows in the list.
    setLookup(cxLookupComboBox4, QStringLiteral("RON"));
    loadAccounts();
    cxLookupComboBox1->setFocus();
}

// Copies the chosen parent's function, name and linked accounts as starting values for the new
// account. It does nothing when no parent is chosen or when that parent is already loaded, so it
// can be called repeatedly without undoing the user's edits.
void TForm603::cxLookupComboBox1Exit()
{
    const int id = lookupId(cxLookupComboBox1);
    if (id == 0 || id == IdContParinte)
        return;
    cxTextEdit1->setText(cxLookupComboBox1->currentText());
    cxTextEdit2PropertiesChange();
    const bool read = shell::readScoped(rTrans_, s_.messages(), kTitluSp, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select TIPCONT, DENUMIRE, CONTINCHIDSOLD, RELATIECONT from NCONT where IDCONT = :IDCONT"));
        q.set(QStringLiteral("IDCONT"), id);
        q.open();
        if (!q.eof()) {
            if (QAbstractButton* b = functiune->button(functiuneItem(q.field(0).asString())))
                b->setChecked(true);
            cxTextEdit3->setText(q.field(1).asString());
            // An id of 0 stands for no linked account, so an empty value is passed instead of
            // searching the list for 0.
            setLookup(cxLookupComboBox2, q.field(2).asInt() == 0 ? QVariant() : q.field(2).value());
            setLookup(cxLookupComboBox3, q.field(3).asInt() == 0 ? QVariant() : q.field(3).value());
            // The parent counts as loaded only once its row has been found; after a failed read or
            // a missing row, the next exit tries again.
            IdContParinte = id;
        }
        q.close();
    });
    if (!read)
        return;
    interogareArbore();
}

// Ends the first stage. The parent is loaded explicitly because the button's shortcut can fire
// while focus is still in the parent box; if it was loaded on focus loss, the call returns at
// once.
void TForm603::cxButton4Click()
{
    cxLookupComboBox1Exit();
    // An analytic account must have a parent, while a synthetic one passes without it.
    if (cxLookupComboBox1->currentIndex() < 0 && cxRadioButton3->isChecked()) {
        s_.messages().eroare(kTitluSp, QStringLiteral("Selectati contul parinte !!!"));
        cxLookupComboBox1->setFocus();
        return;
    }
    setDetailsEnabled(true);
    // A disabled widget does not accept focus, so the details have to be enabled first.
    cxTextEdit2->setFocus();
}

// Each part is trimmed before joining: "401" and " .01 " give "401.01".
void TForm603::cxTextEdit2PropertiesChange()
{
    cxTextEdit4->setText(cxTextEdit1->text().trimmed() + cxTextEdit2->text().trimmed());
}

// Redraws the tree for the account shown in the parent box, reading first and filling the tree
// after the read scope has ended.
void TForm603::interogareArbore()
{
    std::vector<TreeAccount> accounts;
    shell::readScoped(rTrans_, s_.messages(), kTitluSp,
                      [&] { accounts = subtreeAccounts(rTrans_, cxLookupComboBox1->currentText().trimmed()); });
    fillAccountTree(arb, accounts);
}

// Gathers the controls into AccountFields and leaves checking and writing to saveAccount. On
// success the window closes; otherwise it stays open with the user's input and focus goes to the
// field named in the result.
void TForm603::BitBtn5Click()
{
    // Set before the save, so that closing after a failed attempt refreshes the register too.
    salvarePornita_ = true;
    AccountFields f;
    f.modificare = Modificare;
    f.idCont = IdCont;
    f.simbolInitial = SimbolInitial;
    f.sintetic = cxRadioButton4->isChecked();
    f.idContParinte = lookupId(cxLookupComboBox1);
    // Index -1 means nothing is selected, so an empty text goes with the parent id; the currency
    // below follows the same rule.
    f.textParinte = cxLookupComboBox1->currentIndex() < 0 ? QString() : cxLookupComboBox1->currentText();
    f.prefix = cxTextEdit1->text();
    f.analitic = cxTextEdit2->text();
    f.denumire = cxTextEdit3->text();
    f.functiune = functiune->checkedId();
    f.idContInchidere = lookupId(cxLookupComboBox2);
    f.idContRelatie = lookupId(cxLookupComboBox3);
    f.moneda = cxLookupComboBox4->currentIndex() < 0 ? QString() : cxLookupComboBox4->currentData().toString();
    f.soldPeParteneri = cxCheckBox1->isChecked();
    f.mijloaceFixe = cxCheckBox2->isChecked();
    f.efecte = cxCheckBox3->isChecked();
    f.raportatSaft = cxCheckBox4->isChecked();
    f.vizibilSintetic = sint->isChecked();
    const AccountSaveResult r = saveAccount(s_.tg().dgest, rTrans_, wTrans_, s_.messages(), s_.context(), f);
    // The id is taken back whether or not the save succeeded, so a second attempt and closeEvent
    // both work with it.
    IdCont = f.idCont;
    if (r.saved) {
        close();
        return;
    }
    switch (r.focus) {
    case AccountField::Analitic: cxTextEdit2->setFocus(); break;
    case AccountField::Denumire: cxTextEdit3->setFocus(); break;
    case AccountField::Functiune: RadioGroup1->setFocus(); break;
    case AccountField::Parinte: cxLookupComboBox1->setFocus(); break;
    case AccountField::None: break;
    }
}

void TForm603::closeEvent(QCloseEvent* e)
{
    // The register is touched only after a save attempt, and only if its window exists; leaving
    // without saving causes no requery.
    if (salvarePornita_)
        if (auto* plan = s_.commands().window<TForm723>())
            plan->InterogareSiPozitionare(IdCont);
    QWidget::closeEvent(e);
}

} // namespace setup
