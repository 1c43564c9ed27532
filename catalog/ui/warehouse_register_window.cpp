/*
 * Lists the warehouses, opens their editing and deletion, grants a user rights on the selected
 * ones, and doubles as a picker when given a non-zero mode. One query serves all these uses:
 * search text, archive box, mode and the user's own rights shape it, and it is rerun when the text
 * or the box changes and after an edit. The mode belongs before the show, because setting it does
 * not reload the list. A grant takes its operator from another picker, through the handler
 * registered at the end.
 */
#include "catalog/ui/warehouse_register_window.h"
#include "catalog/ui/store_controls.h"
#include "catalog/ui/picker_choice.h"
#include "catalog/ui/warehouse_window.h"
#include "catalog/warehouse_picker_modes.h"
#include "catalog/warehouses.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Dosar gestiuni/depozit/terti");
const QString kPicker = QStringLiteral("TForm174");
// This name with mode 11 is used both to open the operator picker and to register the handler for
// its result, so the two places must change together.
const QString kPickerOperatori = QStringLiteral("TForm172");

} // namespace

TForm174::TForm174(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm174"));
    setWindowTitle(kTitlu);
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;

    dxEdit1 = filterBox(this);
    cxCheckBox1 = new QCheckBox(QStringLiteral("Gestiuni &arhivate"), this);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    valideaza = commandButton(this, "&Valideaza alegerea");
    valideaza->setVisible(false);
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Denumire"), this));
    sus->addWidget(dxEdit1, 1);
    sus->addWidget(cxCheckBox1);
    sus->addWidget(valideaza);

    cxGrid1DBTableView1 = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire gestiune/depozit"), ValueKind::Text, 300)
                   .count(QStringLiteral("#")),
               GridColumn(QStringLiteral("COD"), QStringLiteral("Cod"), ValueKind::Text, 100),
               GridColumn(QStringLiteral("STOCSOCIETATE"), QStringLiteral("Stoc societate"), ValueKind::Boolean, 100),
               GridColumn(QStringLiteral("ARHIVAT"), QStringLiteral("Arhivat"), ValueKind::Boolean, 70),
               GridColumn(QStringLiteral("IDGESTIONAR"), QStringLiteral("Cod partener"), ValueKind::Integer, 100),
               GridColumn(QStringLiteral("ISGEST"), QStringLiteral("ISGEST"), ValueKind::Text, 40).hidden(false)});
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setMultiSelect(true);

    auto* drepturi = new QGroupBox(QStringLiteral("Drepturi operatori pe gestiuni"), this);
    cxButtonEdit1 = new QLineEdit(drepturi);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    // Read-only because the operator picker sets this name and idOperator_ together; typed text
    // could name one user while the grant went to another.
    cxButtonEdit1->setReadOnly(true);
    alegeOperator = commandButton(drepturi, "Alege &operatorul");
    cxButton23 = commandButton(drepturi, "Acorda &drepturi pe gestiunile selectate");
    cxButton23->setObjectName(QStringLiteral("cxButton23"));
    auto* rand = new QHBoxLayout(drepturi);
    rand->addWidget(new QLabel(QStringLiteral("Operator"), drepturi));
    rand->addWidget(cxButtonEdit1, 1);
    rand->addWidget(alegeOperator);
    rand->addWidget(cxButton23);

    gestiuneNoua = commandButton(this, "&Gestiune noua");
    modifica = commandButton(this, "&Modifica");
    sterge = commandButton(this, "&Sterge");
    iesire = commandButton(this, "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addWidget(gestiuneNoua);
    jos->addWidget(modifica);
    jos->addWidget(sterge);
    jos->addStretch();
    jos->addWidget(iesire);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addWidget(drepturi);
    lay->addLayout(jos);
    resize(860, 560);

    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm174::Interogare);
    connect(dxEdit1, &QLineEdit::returnPressed, this, &TForm174::InterogareGestionarAleg);
    connect(cxCheckBox1, &QCheckBox::toggled, this, &TForm174::Interogare);
    connect(cxGrid1DBTableView1, &platform::ui::Grid::rowChosen, this, &TForm174::InterogareGestionarAleg);
    connect(valideaza, &QPushButton::clicked, this, &TForm174::InterogareGestionarAleg);
    connect(gestiuneNoua, &QPushButton::clicked, this, &TForm174::GestiuneNouaClick);
    connect(modifica, &QPushButton::clicked, this, &TForm174::ModificaClick);
    connect(sterge, &QPushButton::clicked, this, &TForm174::StergeClick);
    connect(iesire, &QPushButton::clicked, this, &QDialog::reject);
    connect(cxButton23, &QPushButton::clicked, this, &TForm174::cxButton23Click);
    connect(alegeOperator, &QPushButton::clicked, this, [this] { openFor(s_, this, kPickerOperatori, 11); });
}

// Mode 0 hides the validate button and any other value shows it. The mode also decides, in
// Interogare, whether the list may go beyond the user's own warehouses, but only from the next
// query on.
void TForm174::SeteazaModAlegere(int mode)
{
    mode_ = mode;
    valideaza->setVisible(mode != 0);
}

void TForm174::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // the user picker belongs to the accounting setup
    alegeOperator->setEnabled(s_.pickers().canOpen(kPickerOperatori));
    dxEdit1->setFocus();
    // The first load waits for the show, so that a mode set after construction already counts in
    // it.
    Interogare();
}

void TForm174::Interogare()
{
    WarehouseList list;
    list.search = dxEdit1->text();
    list.arhivate = cxCheckBox1->isChecked();
    const WarehousePickerMode* m = warehousePickerMode(mode_);
    // The list is narrowed to the user's own warehouses unless the picking mode asks for all of
    // them or the user holds the right to all. A mode with no description gives a null m and gets
    // no exemption.
    if (!(m && m->everyWarehouse) && !s_.hasRight(kToateGestiunile))
        list.doarAleUserului = s_.context().IdUtilizator;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        openWarehouseList(q, list);
        cxGrid1DBTableView1->fill(q);
    });
}

void TForm174::InterogareGestionarAleg()
{
    // The window closes only when the choice was taken; on false it stays open for another pick.
    if (chooseRows(s_, kPicker, mode_, *cxGrid1DBTableView1))
        accept();
}

void TForm174::GestiuneNouaClick()
{
    // Runs the command registered under this handler name instead of building the card here, then
    // reads the list again whatever the outcome.
    s_.commands().runHandler(QStringLiteral("dxBarLargeButton7Click"));
    Interogare();
}

void TForm174::ModificaClick()
{
    const int r = cxGrid1DBTableView1->currentRow();
    if (r < 0 || !s_.hasRight(47))
        return;
    TForm173 card(s_);
    card.SeteazaModificare(1);
    // IDGESTIONAR is the warehouse's key here, although its column is headed as a partner code.
    // The card is modal, so the list is read again once exec has returned, whether or not anything
    // was saved.
    card.incarca(cxGrid1DBTableView1->value(r, QStringLiteral("IDGESTIONAR")).toInt());
    card.exec();
    Interogare();
}

void TForm174::StergeClick()
{
    const int r = cxGrid1DBTableView1->currentRow();
    if (r < 0)
        return;
    // The list is reloaded only when StergeGestiune returns true; otherwise the grid is left as it
    // was.
    if (StergeGestiune(wTrans_, s_.messages(), cxGrid1DBTableView1->value(r, QStringLiteral("IDGESTIONAR")).toInt(),
                       cxGrid1DBTableView1->value(r, QStringLiteral("DENUMIRE")).toString()))
        Interogare();
}

void TForm174::cxButton23Click()
{
    QList<int> ids;
    // The grant covers the whole selection, not just the current row. The operator's id comes from
    // idOperator_, with the name in the edit passed beside it; a false result shows no message
    // from here.
    for (int r : cxGrid1DBTableView1->selectedRows())
        ids << cxGrid1DBTableView1->value(r, QStringLiteral("IDGESTIONAR")).toInt();
    if (AcordaGestiuni(wTrans_, s_.messages(), idOperator_, cxButtonEdit1->text(), ids))
        s_.messages().eroare(kTitlu, QStringLiteral("Operatorul ") + cxButtonEdit1->text().trimmed() +
                                         QStringLiteral(" are acum drept pe gestiunile selectate"));
}

// The user picker's mode 11 writes the operator of the grants.
void registerWarehouseOperatorMode(shell::Services& services)
{
    // Runs when a row is chosen in the operator picker. It writes the name and the id together,
    // since the grant uses both; when no register window is waiting it returns false and changes
    // nothing.
    services.pickers().add(kPickerOperatori, 11, [&services](const shell::PickedRow& r) {
        TForm174* w = waitingCaller<TForm174>(services);
        if (!w)
            return false;
        w->cxButtonEdit1->setText(r.text(QStringLiteral("NUMEPREN")));
        w->SeteazaIdOperator(r.integer(QStringLiteral("ID")));
        return true;
    });
}

} // namespace catalog
