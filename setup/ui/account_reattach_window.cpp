/*
 * Collects an account, its new parent, its function and its two marks, and passes them to
 * saveReattach as one Reattach. The account comes from the chart picker through alegeCont; the
 * parent comes from the lookup box and is read when the focus leaves it, which also draws the
 * parent's branch as a tree. The ids and the parent's level are kept in members, since the boxes
 * show only texts, and BitBtn5Click joins both sources.
 */
#include "setup/ui/account_reattach_window.h"
#include "setup/account_choice.h"
#include "setup/account_reattach.h"
#include "setup/account_save.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/account_tree.h"
#include "setup/ui/button_edit.h"
#include "setup/ui/lookup_box.h"
#include "setup/ui/named_control.h"

#include "platform/db/query.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace setup {

namespace {
const QString kTitlu = QStringLiteral("Reconstructie plan conturi");
}

TForm722::TForm722(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm722"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    cxRadioButton4 = named<QRadioButton>(this, "cxRadioButton4", "Sintetic");
    cxRadioButton3 = named<QRadioButton>(this, "cxRadioButton3", "Analitic");
    cxRadioButton3->setChecked(true);
    cxLookupComboBox1 = lookupBox(this, QStringLiteral("cxLookupComboBox1"), {QStringLiteral("Cont"), QStringLiteral("Descriere cont")});
    // The filter lets the window notice the box losing focus and take over a few of its keys.
    cxLookupComboBox1->installEventFilter(this);
    auto* functiune = new QGroupBox(QStringLiteral("Functiune cont"), this);
    functiune->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1 = new QButtonGroup(this);
    auto* fl = new QHBoxLayout(functiune);
    const QStringList items{QStringLiteral("Activ"), QStringLiteral("Pasiv"), QStringLiteral("Bifunctional")};
    // The button ids are the positions in the list: 0 Activ, 1 Pasiv, 2 Bifunctional.
    // functiuneItem's result is used as such an id, and checkedId() passes one to the save.
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items.at(i), functiune);
        RadioGroup1->addButton(r, i);
        fl->addWidget(r);
    }
    auto* sus = new QGridLayout;
    sus->addWidget(cxRadioButton4, 0, 0);
    sus->addWidget(cxRadioButton3, 0, 1);
    sus->addWidget(new QLabel(QStringLiteral("Contul parinte"), this), 1, 0);
    sus->addWidget(cxLookupComboBox1, 1, 1, 1, 2);
    sus->addWidget(functiune, 2, 0, 1, 3);

    // The qualifier is needed: inside the class, the member alegeCont hides the free function of
    // the same name.
    auto* be = new ButtonEdit(this, QStringLiteral("cxButtonEdit1"), [this] { setup::alegeCont(s_, 204); });
    cxButtonEdit1 = be->edit;
    // Read-only because the symbol must stay in step with idCont_, which only the picker's choice
    // sets together with it.
    cxButtonEdit1->setReadOnly(true);
    cxTextEdit3 = new QLineEdit(this);
    cxTextEdit3->setObjectName(QStringLiteral("cxTextEdit3"));
    cxTextEdit3->setReadOnly(true);
    cxCheckBox1 = named<QCheckBox>(this, "cxCheckBox1", "Cont parinte");
    sint = named<QCheckBox>(this, "sint", "Vizibil in balanta sintetica");
    arb = accountTree(this, QStringLiteral("arb"));
    auto* panou = new QGridLayout;
    panou->addWidget(new QLabel(QStringLiteral("Simbol cont"), this), 0, 0);
    panou->addWidget(be, 0, 1);
    panou->addWidget(new QLabel(QStringLiteral("Denumire cont"), this), 1, 0);
    panou->addWidget(cxTextEdit3, 1, 1);
    panou->addWidget(cxCheckBox1, 2, 1);
    panou->addWidget(sint, 3, 1);
    panou->addWidget(new QLabel(QStringLiteral("Arborescenta conturi contabile"), this), 4, 0, 1, 2);

    BitBtn5 = named<QPushButton>(this, "BitBtn5", "&Salveaza");
    BitBtn4 = named<QPushButton>(this, "BitBtn4", "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BitBtn5);
    jos->addWidget(BitBtn4);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addLayout(panou);
    lay->addWidget(arb, 1);
    lay->addLayout(jos);
    resize(760, 600);

    connect(BitBtn5, &QPushButton::clicked, this, &TForm722::BitBtn5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &QWidget::close);
}

void TForm722::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    LookupRows rows;
    // Read at each showing, so the parents offered follow changes made to the chart in the
    // meantime.
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { rows = masterAccountRows(rTrans_); });
    fillLookup(cxLookupComboBox1, rows);
}

bool TForm722::eventFilter(QObject* o, QEvent* e)
{
    if (o != cxLookupComboBox1)
        return false;
    // Opening the box's own drop-down list also takes the focus away, but the user has not left
    // the box yet.
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        cxLookupComboBox1Exit();
    } else if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Empties the choice to index -1, which BitBtn5Click passes on as an empty parent text;
        // returning true keeps the key from the box itself.
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            cxLookupComboBox1->setCurrentIndex(-1);
            return true;
        }
        // Moving the focus raises FocusOut on the box, so Enter also loads the parent through
        // cxLookupComboBox1Exit.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cxButtonEdit1->setFocus();
            return true;
        }
    }
    return false;
}

void TForm722::cxLookupComboBox1Exit()
{
    const int id = lookupId(cxLookupComboBox1);
    // Nothing chosen gives 0. Leaving the box with the same parent reloads nothing, so a function
    // picked by hand in the meantime is not overwritten.
    if (id == 0 || id == idContParinte_)
        return;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select DENUMIRE, TIPCONT, NIVEL from NCONT where IDCONT = :id"));
        q.set("id", id);
        q.open();
        // Leaves only the lambda: the members keep their earlier values, and the tree below is
        // still queried.
        if (q.eof())
            return;
        // A TIPCONT without a matching item gives a negative number; the radio buttons then stay
        // as they were.
        const int item = functiuneItem(q.field(1).asString().trimmed());
        if (item >= 0)
            RadioGroup1->button(item)->setChecked(true);
        cxTextEdit3->setText(q.field(0).asString().trimmed());
        SeteazaIdContParinte(id);
        SeteazaNivelParinte(q.field(2).asInt());
    });
    // Called after the read scope has ended, because interogareArbore opens its own on the same
    // rTrans_.
    interogareArbore();
}

void TForm722::interogareArbore()
{
    std::vector<TreeAccount> accounts;
    // The branch is found by symbol and not by id, so it follows the text shown in the box.
    shell::readScoped(rTrans_, s_.messages(), kTitlu,
                      [&] { accounts = subtreeAccounts(rTrans_, cxLookupComboBox1->currentText().trimmed()); });
    fillAccountTree(arb, accounts);
}

void TForm722::alegeCont(const ContAles& c)
{
    SeteazaIdCont(c.id);
    cxButtonEdit1->setText(c.simbol);
    cxTextEdit3->setText(c.denumire);
    cxCheckBox1->setChecked(c.esteParinte());
    // Only "T" ticks the mark; any other value, an empty one included, clears it.
    sint->setChecked(c.sintetic == u"T");
}

void TForm722::BitBtn5Click()
{
    Reattach r;
    // Still 0 when no account has been picked; the window does not check this itself and leaves
    // the answer to saveReattach.
    r.idCont = idCont_;
    r.simbol = cxButtonEdit1->text();
    r.analitic = cxRadioButton3->isChecked();
    // Without a selected entry the parent text is sent empty, whatever the box may show.
    r.textParinte = cxLookupComboBox1->currentIndex() < 0 ? QString() : cxLookupComboBox1->currentText();
    r.idContParinte = idContParinte_;
    r.nivelParinte = nivelParinte_;
    // -1 when no function is checked.
    r.functiune = RadioGroup1->checkedId();
    r.contParinte = cxCheckBox1->isChecked();
    r.vizibilSintetic = sint->isChecked();
    // The window closes only when the save reports success; otherwise it stays with everything
    // entered.
    if (saveReattach(s_.tg().dgest, rTrans_, wTrans_, s_.messages(), r))
        close();
}

} // namespace setup
