/*
 * Sets the accounts, warehouse and related codes of stock items, and lists what has been set. The
 * kFields table drives most of the panel: one index selects a field's box, button, picker and the
 * pair of members that hold its id and text, so loops replace code per field. A value arrives
 * either from typed text, through the callbacks given to attachTyped, or through alege, and both
 * end in those members. cxButton14Click gathers the items and the marked accounts and applies them
 * through wTrans_; the grid is then reloaded through rTrans_.
 */
#include "setup/ui/item_accounts_window.h"
#include "setup/item_accounts.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/button_edit.h"
#include "platform/ui/enter_moves_focus.h"
#include "setup/ui/filter_bar.h"
#include "setup/ui/grid_rows.h"
#include "setup/ui/named_control.h"
#include "setup/ui/register_grid.h"
#include "setup/ui/record_rules.h"
#include "setup/ui/typed_box.h"

#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace setup {

namespace {

const QString kTitlu = QStringLiteral("Dosar articole - configurari conturi contabile");

// One field of the panel: its label, box, how a typed text is looked up, its
// picker and the window's members that keep it.
struct Field {
    const char* label;
    const char* edit;
    ParamFamily kind;
    QString picker;
    int mode;
    // Pointers to members let one table and one loop read and write different members of the
    // window: this->*kFields[c].id is the id of field c.
    int TForm779::*id;
    QString TForm779::*text;
};

// Indexed by field number, so an entry's position matters. The warehouse comes first and the eight
// that follow keep the order in which cxButton14Click fills marked and id; moving a row here would
// send an account to another column.
const Field kFields[TForm779::Campuri] = {
    {"Gestiunea/Depozit", "cxButtonEdit15", ParamFamily::Warehouse, QStringLiteral("TForm174"), 43, &TForm779::IdGestiune, &TForm779::Gestiune},
    {"Cont receptii", "cxButtonEdit6", ParamFamily::FinalAccount, QStringLiteral("TForm33"), 284, &TForm779::IdContReceptie, &TForm779::ContReceptie},
    {"Cont consumuri", "cxButtonEdit7", ParamFamily::FinalAccount, QStringLiteral("TForm33"), 286, &TForm779::IdContConsum, &TForm779::ContConsum},
    {"Cont transferuri", "cxButtonEdit8", ParamFamily::FinalAccount, QStringLiteral("TForm33"), 287, &TForm779::IdContTransfer, &TForm779::ContTransfer},
    {"Cont gestiune la predare", "cxButtonEdit9", ParamFamily::FinalAccount, QStringLiteral("TForm33"), 288, &TForm779::IdContProductie,
     &TForm779::ContProductie},
    {"Cont productie", "cxButtonEdit11", ParamFamily::ManagementAccount, QStringLiteral("TForm408"), 39, &TForm779::IdContGestProd,
     &TForm779::ContGestProd},
    {"Clasificare chelt productie", "cxButtonEdit12", ParamFamily::Classification, QStringLiteral("TForm407"), 39,
     &TForm779::IdClasificare, &TForm779::Clasificare},
    {"Centru de cost", "cxButtonEdit13", ParamFamily::CostCentre, QStringLiteral("TForm406"), 46, &TForm779::IdCentruCost,
     &TForm779::CentruCost},
    {"Cont venit bon de predare", "cxButtonEdit14", ParamFamily::FinalAccount, QStringLiteral("TForm33"), 285, &TForm779::IdContVenit,
     &TForm779::ContVenit},
};

// The order the panel shows them in.
const int kOrder[] = {TForm779::CampGestiune, TForm779::CampReceptie, TForm779::CampVenit, TForm779::CampConsum,
                      TForm779::CampTransfer, TForm779::CampProductie, TForm779::CampGestProd, TForm779::CampClasificare,
                      TForm779::CampCentruCost};

QVector<platform::ui::GridColumn> columns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    QVector<GridColumn> c{
        GridColumn(QStringLiteral("IDPROD"), QStringLiteral("Cod articol"), ValueKind::Text, 90).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire articol"), ValueKind::Text, 200),
        GridColumn(QStringLiteral("GRUPA"), QStringLiteral("Grupa principala"), ValueKind::Text, 110),
        GridColumn(QStringLiteral("GRUPAMATPRIME"), QStringLiteral("Grupa secundara"), ValueKind::Text, 110),
        GridColumn(QStringLiteral("CODBARE"), QStringLiteral("Cod bare"), ValueKind::Text, 100),
        GridColumn(QStringLiteral("GESTIUNEA"), QStringLiteral("Gestiunea"), ValueKind::Text, 130),
        GridColumn(QStringLiteral("DENRECEPTIE"), QStringLiteral("Cont receptii"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("DENCONSUM"), QStringLiteral("Cont consumuri"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("DENTRANSFER"), QStringLiteral("Cont transferuri"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("DENVENIT"), QStringLiteral("Cont venit bon de predare"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("DENPRODUCTIE"), QStringLiteral("Cont gestiune bon de predare"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("SIMBOLGEST"), QStringLiteral("Cont productie"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("SIMBOLC"), QStringLiteral("Clasificare chelt productie"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("SIMBOLCC"), QStringLiteral("Centru de cost"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("ID"), QStringLiteral("Id"), ValueKind::Integer, 40).hidden(false),
    };
    for (const QString& id : itemAccountColumns() + QStringList{QStringLiteral("IDGESTIUNE")})
        c << GridColumn(id, id, ValueKind::Integer, 40).hidden(false);
    return c;
}

} // namespace

TForm779::TForm779(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm779"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    auto* filtru = new FilterBar(this, QStringLiteral("caut"), QStringLiteral("Filtru ..."), QStringLiteral("cxComboBox2"),
                                 QStringLiteral("Optiune filtru"),
                                 {QStringLiteral("Cod articol"), QStringLiteral("Denumire"), QStringLiteral("Grupa principala"),
                                  QStringLiteral("Grupa materii prime/semifabricate"), QStringLiteral("Cod bare articol"),
                                  QStringLiteral("Gestiunea"), QStringLiteral("Cont receptii"), QStringLiteral("Cont consumuri"),
                                  QStringLiteral("Cont transferuri")});
    caut = filtru->edit;
    cxComboBox2 = filtru->option;
    // Index 1 is the Denumire option, so a text typed at first filters by item name; the same
    // index is passed to openItemAccounts, which ties the order of the options to that query.
    cxComboBox2->setCurrentIndex(1);
    cxGridDBTableView3 = registerGrid(this, "cxGridDBTableView3", columns());
    cxGridDBTableView3->setContextMenuPolicy(Qt::ActionsContextMenu);
    Aplicagestiunesiconturicontabile1 = new QAction(QStringLiteral("Aplica conturi si gestiuni contabile ..."), this);
    Stergeconturilesigestiunicontabile1 = new QAction(QStringLiteral("Sterge conturile si gestiuni contabile ..."), this);
    cxGridDBTableView3->addActions({Aplicagestiunesiconturicontabile1, Stergeconturilesigestiunicontabile1});

    cxTabControl7 = new QWidget(this);
    cxTabControl7->setObjectName(QStringLiteral("cxTabControl7"));
    auto* grid = new QGridLayout(cxTabControl7);
    // The code typed so far becomes the picker's search, under option 0; the name button below
    // opens the same picker with option 1 and an empty text.
    auto* articol = new ButtonEdit(cxTabControl7, QStringLiteral("cxButtonEdit1"), [this] {
        s_.pickers().setSearch(QStringLiteral("TForm67"), {0, cxButtonEdit1->text().trimmed()});
        s_.pickers().open(QStringLiteral("TForm67"), 95);
    });
    cxButtonEdit1 = articol->edit;
    alegeArticol = articol->button;
    cxButtonEdit1->installEventFilter(this);
    platform::ui::enterMovesToNextControl(cxButtonEdit1);
    auto* denumire = new ButtonEdit(cxTabControl7, QStringLiteral("cxButtonEdit2"), [this] {
        s_.pickers().setSearch(QStringLiteral("TForm67"), {1, QString()});
        s_.pickers().open(QStringLiteral("TForm67"), 95);
    });
    cxButtonEdit2 = denumire->edit;
    cxButtonEdit2->setReadOnly(true);
    alegeDenumire = denumire->button;
    grid->addWidget(new QLabel(QStringLiteral("Cod articol"), cxTabControl7), 0, 1);
    grid->addWidget(articol, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Denumire articol"), cxTabControl7), 0, 2, 1, 2);
    grid->addWidget(denumire, 1, 2, 1, 2);
    for (int k = 0; k < Campuri; ++k) {
        const int c = kOrder[k];
        const Field& f = kFields[c];
        // c is captured by value because the lambda runs long after this loop iteration has ended.
        auto* be = new ButtonEdit(cxTabControl7, QLatin1String(f.edit), [this, c] { deschideCampul(c); });
        camp[c] = be->edit;
        buton[c] = be->button;
        platform::ui::enterMovesToNextControl(be->edit);
        // The warehouse gets no check box and its slot stays null, so code going through bifa must
        // skip that index.
        bifa[c] = c == CampGestiune ? nullptr : new QCheckBox(cxTabControl7);
        // Three fields to a line, each with a label row and a box row. For k = 4 this gives row 4
        // and column 2, with the box in row 5; the last, k = 8, ends in row 7, which leaves row 8
        // for the buttons.
        const int row = 2 + 2 * (k / 3), col = 1 + k % 3;
        grid->addWidget(new QLabel(QString::fromUtf8(f.label), cxTabControl7), row, col);
        auto* cell = new QHBoxLayout;
        if (bifa[c])
            cell->addWidget(bifa[c]);
        cell->addWidget(be, 1);
        grid->addLayout(cell, row + 1, col);

        TypedRule rule = recordRule(s_, rTrans_, f.kind);
        if (f.kind == ParamFamily::Warehouse)
            rule.several = [this] { deschideCampul(CampGestiune); };
        // The first callback returns the text kept for the field, the second stores a new id and
        // text together. The members can thus be read and updated without attachTyped knowing this
        // window.
        attachTyped(be->edit, s_, rule, {[this, c] { return this->*kFields[c].text; }, [this, c](int id, const QString& t) {
                                             this->*kFields[c].id = id;
                                             this->*kFields[c].text = t;
                                         }});
    }
    cxCheckBox1 = named<QCheckBox>(cxTabControl7, "cxCheckBox1", "Adauga articol");
    cxButton14 = named<QPushButton>(cxTabControl7, "cxButton14", "&Salveaza");
    cxButton13 = named<QPushButton>(cxTabControl7, "cxButton13", "&Iesire");
    auto* pj = new QHBoxLayout;
    pj->addWidget(cxCheckBox1);
    pj->addStretch();
    pj->addWidget(cxButton14);
    pj->addWidget(cxButton13);
    grid->addLayout(pj, 8, 1, 1, 3);
    cxTabControl7->hide();

    iesire = named<QPushButton>(this, nullptr, "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(filtru);
    lay->addWidget(cxGridDBTableView3, 1);
    lay->addWidget(cxTabControl7);
    lay->addLayout(jos);
    resize(1250, 640);

    connect(caut, &QLineEdit::textChanged, this, &TForm779::InterogareContari);
    connect(Aplicagestiunesiconturicontabile1, &QAction::triggered, this, &TForm779::Aplicagestiunesiconturicontabile1Click);
    connect(Stergeconturilesigestiunicontabile1, &QAction::triggered, this,
            &TForm779::Stergeconturilesigestiunicontabile1Click);
    connect(cxButton14, &QPushButton::clicked, this, &TForm779::cxButton14Click);
    connect(cxButton13, &QPushButton::clicked, cxTabControl7, &QWidget::hide);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

// Enables the picker buttons anew at each show, so a picker that becomes available later is
// noticed the next time the window appears. The account fields are left out of the canOpen test
// because deschideCampul opens them through alegeCont.
void TForm779::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // the pickers not built yet keep their buttons disabled; typing still works
    for (int c = 0; c < Campuri; ++c)
        buton[c]->setEnabled(kFields[c].picker == u"TForm33" || s_.pickers().canOpen(kFields[c].picker));
    for (QToolButton* b : {alegeArticol, alegeDenumire})
        b->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm67")));
    InterogareContari();
}

// Validates the item code when the focus leaves its box. Switching to another window or opening a
// popup also sends FocusOut, though the user has not finished with the box, so those two reasons
// are skipped.
bool TForm779::eventFilter(QObject* o, QEvent* e)
{
    if (o == cxButtonEdit1 && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            ValidareCodArticol();
    }
    return false;
}

void TForm779::InterogareContari()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        openItemAccounts(q, cxComboBox2->currentIndex(), caut->text());
        cxGridDBTableView3->fill(q);
    });
}

void TForm779::deschideCampul(int c)
{
    const Field& f = kFields[c];
    if (f.picker == u"TForm33")
        alegeCont(s_, f.mode);
    else
        s_.pickers().open(f.picker, f.mode);
}

// Sets the id, the kept text and the shown text in one step; changing one without the others would
// leave the panel showing a record other than the one to be saved.
void TForm779::alege(int c, int id, const QString& text)
{
    this->*kFields[c].id = id;
    this->*kFields[c].text = text;
    camp[c]->setText(text);
}

// Brings the code and name boxes into agreement. A code with one match is replaced by the code and
// name that matchItem returns; several matches open the item picker with the typed code as its
// search; no match, or no picker available, clears both boxes.
void TForm779::ValidareCodArticol()
{
    const QString cod = cxButtonEdit1->text().trimmed();
    if (cod.isEmpty()) {
        cxButtonEdit1->clear();
        cxButtonEdit2->clear();
        return;
    }
    ItemMatch m;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { m = matchItem(rTrans_, cod); });
    if (m.count == 1) {
        cxButtonEdit1->setText(m.code);
        cxButtonEdit2->setText(m.name);
        return;
    }
    if (m.count > 1 && s_.pickers().canOpen(QStringLiteral("TForm67"))) {
        s_.pickers().setSearch(QStringLiteral("TForm67"), {0, cod});
        // Emptied before the picker opens so that the test after it can tell a choice from none:
        // text still missing means no item was put in, and the old name goes too.
        cxButtonEdit1->clear();
        s_.pickers().open(QStringLiteral("TForm67"), 95);
        if (cxButtonEdit1->text().trimmed().isEmpty())
            cxButtonEdit2->clear();
        return;
    }
    cxButtonEdit1->clear();
    cxButtonEdit2->clear();
}

void TForm779::Aplicagestiunesiconturicontabile1Click()
{
    cxTabControl7->show();
    cxButtonEdit1->setFocus();
}

// Applies the panel to a list of items. With cxCheckBox1 ticked the list is the single code in the
// panel; otherwise it is the IDPROD of the selected grid rows. An empty list ends the method
// silently, while a list without a ticked account gives an error message.
void TForm779::cxButton14Click()
{
    QStringList items;
    if (cxCheckBox1->isChecked()) {
        if (!cxButtonEdit1->text().trimmed().isEmpty())
            items << cxButtonEdit1->text().trimmed();
    } else if (cxGridDBTableView3->currentRow() >= 0) {
        for (int r : cxGridDBTableView3->selectedRows())
            items << cxGridDBTableView3->value(r, QStringLiteral("IDPROD")).toString();
    }
    if (items.isEmpty())
        return;
    ItemAccountsApply a;
    a.idGestiune = IdGestiune;
    // the apply's order of the columns (CONTRECEPTIE ... CONTVENIT) is the fields' order after the warehouse
    for (int i = 0; i < 8; ++i) {
        // The shift by one steps over the warehouse, whose check box is null: i = 0 reads field 1,
        // the receipt account, and i = 7 reads field 8, the income account.
        a.marked[i] = bifa[i + 1]->isChecked();
        a.id[i] = this->*kFields[i + 1].id;
    }
    if (!a.anyMarked()) {
        s_.messages().eroare(QStringLiteral("Dosar articole"), QStringLiteral("Bifati cel putin un cont!"));
        return;
    }
    // On failure the panel stays open with its values, so the apply can be tried again.
    if (!applyItemAccounts(wTrans_, s_.messages(), items, a))
        return;
    cxTabControl7->hide();
    InterogareContari();
}

void TForm779::Stergeconturilesigestiunicontabile1Click()
{
    // These are the ids of the listed rows, not the item codes used by the apply; with no current
    // row the list is empty and nothing is deleted.
    const QList<int> ids = selectedIds(*cxGridDBTableView3, QStringLiteral("ID"));
    if (!ids.isEmpty() && deleteItemAccounts(wTrans_, s_.messages(), ids))
        InterogareContari();
}

} // namespace setup
