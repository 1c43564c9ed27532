/*
 * Lists exchange difference accounts in a filtered grid and edits them in a panel inside the same
 * window. Adding and changing share that panel: the button handlers set modificare_, and for a
 * change also the ids and the boxes, and LMDButton1Click later reads them back to save. Reads go
 * through rTrans_ and writes through wTrans_, and a successful write is followed by a reload so
 * the grid shows it. The panel and the row of command buttons take turns being visible.
 */
#include "setup/ui/exchange_accounts_window.h"
#include "setup/exchange_accounts.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/button_edit.h"
#include "platform/ui/enter_moves_focus.h"
#include "setup/ui/named_control.h"
#include "setup/ui/register_grid.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace setup {

namespace {
const QString kTitlu = QStringLiteral("Dosar constante diferente curs valutar");
}

TForm693::TForm693(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    setObjectName(QStringLiteral("TForm693"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    dxEdit1 = new QLineEdit(this);
    dxEdit1->setObjectName(QStringLiteral("dxEdit1"));
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Filtru ..."), this));
    sus->addWidget(dxEdit1, 1);
    cxGrid2DBTableView1 = registerGrid(this, "cxGrid2DBTableView1", {GridColumn(QStringLiteral("DENCONT"), QStringLiteral("Cont"), ValueKind::Text, 100).count(QStringLiteral("#")),
               GridColumn(QStringLiteral("TIPCONT"), QStringLiteral("Tip cont"), ValueKind::Text, 260),
               GridColumn(QStringLiteral("UNDESEAPLICA"), QStringLiteral("Aplicare"), ValueKind::Text, 260),
               GridColumn(QStringLiteral("IDFORMA"), QStringLiteral("Modul"), ValueKind::Integer, 60),
               GridColumn(QStringLiteral("ID"), QStringLiteral("Id"), ValueKind::Integer, 40).hidden(false),
               GridColumn(QStringLiteral("IDCONT"), QStringLiteral("Id cont"), ValueKind::Integer, 40).hidden(false)});

    butoane = new QWidget(this);
    LMDButton3 = named<QPushButton>(butoane, "LMDButton3", "&Const. noua");
    LMDButton4 = named<QPushButton>(butoane, "LMDButton4", "&Modifica");
    LMDButton5 = named<QPushButton>(butoane, "LMDButton5", "&Sterge");
    iesire = named<QPushButton>(butoane, nullptr, "&Iesire");
    auto* bl = new QHBoxLayout(butoane);
    bl->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {LMDButton3, LMDButton4, LMDButton5})
        bl->addWidget(b);
    bl->addStretch();
    bl->addWidget(iesire);

    panou = new QWidget(this);
    auto* be = new ButtonEdit(panou, QStringLiteral("cxButtonEdit1"), [this] { alegeCont(s_, 188); });
    cxButtonEdit1 = be->edit;
    // The box can't be typed into, so its text changes from code alone and can be kept in step
    // with idCont_.
    cxButtonEdit1->setReadOnly(true);
    dxEdit2 = new QLineEdit(panou);
    dxEdit2->setObjectName(QStringLiteral("dxEdit2"));
    cxTextEdit1 = new QLineEdit(panou);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxCurrencyEdit1 = new QSpinBox(panou);
    cxCurrencyEdit1->setObjectName(QStringLiteral("cxCurrencyEdit1"));
    // A QSpinBox accepts 0 to 99 by default and would clamp a larger IDFORMA, for example 250 to
    // 99, when a row is loaded.
    cxCurrencyEdit1->setRange(-999999, 999999);
    // The casts give the braced list one element type; QLineEdit and QSpinBox pointers alone would
    // not deduce to one.
    for (QWidget* w : {static_cast<QWidget*>(cxButtonEdit1), static_cast<QWidget*>(dxEdit2),
                       static_cast<QWidget*>(cxTextEdit1), static_cast<QWidget*>(cxCurrencyEdit1)})
        platform::ui::enterMovesToNextControl(w);
    auto* campuri = new QFormLayout;
    campuri->addRow(QStringLiteral("Denumire cont"), be);
    campuri->addRow(QStringLiteral("Tip cont"), dxEdit2);
    campuri->addRow(QStringLiteral("Aplicare"), cxTextEdit1);
    campuri->addRow(QStringLiteral("IDForma"), cxCurrencyEdit1);
    LMDButton1 = named<QPushButton>(panou, "LMDButton1", "&Salveaza");
    renunta = named<QPushButton>(panou, nullptr, "&Renunta");
    auto* pj = new QHBoxLayout;
    pj->addStretch();
    pj->addWidget(LMDButton1);
    pj->addWidget(renunta);
    auto* pl = new QVBoxLayout(panou);
    pl->addLayout(campuri);
    pl->addLayout(pj);
    panou->hide();

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(cxGrid2DBTableView1, 1);
    lay->addWidget(panou);
    lay->addWidget(butoane);
    resize(860, 520);

    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm693::InterogareConstanteDif);
    connect(LMDButton3, &QPushButton::clicked, this, &TForm693::LMDButton3Click);
    connect(LMDButton4, &QPushButton::clicked, this, &TForm693::LMDButton4Click);
    connect(LMDButton5, &QPushButton::clicked, this, &TForm693::LMDButton5Click);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(LMDButton1, &QPushButton::clicked, this, &TForm693::LMDButton1Click);
    connect(renunta, &QPushButton::clicked, this, [this] { arataPanoul(false); });
}

// Reloads whenever the window is shown, so a window closed and reopened does not keep an old list.
void TForm693::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    dxEdit1->setFocus();
    InterogareConstanteDif();
}

void TForm693::InterogareConstanteDif()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        openExchangeAccounts(q, dxEdit1->text());
        cxGrid2DBTableView1->fill(q);
    });
}

// Swaps the panel with the command buttons. While the panel is open, add, change and delete cannot
// be clicked, so those buttons cannot replace the pending id_ and modificare_ during an edit;
// closing it puts the focus back in the filter.
void TForm693::arataPanoul(bool arata)
{
    panou->setVisible(arata);
    butoane->setVisible(!arata);
    if (!arata)
        dxEdit1->setFocus();
}

void TForm693::LMDButton3Click()
{
    // 0 makes the later save pass false for its last argument, the opposite of the 1 set by
    // LMDButton4Click.
    SeteazaModificare(0);
    arataPanoul(true);
    cxButtonEdit1->setFocus();
}

// Copies the current row into the panel and marks the save as a change. A row with ID 7 and IDCONT
// 41 sets id_ to 7 and idCont_ to 41, and the save then sends both along with the boxes' values
// and a true flag. No current row, or a refused question, leaves the panel closed and the fields
// as they were.
void TForm693::LMDButton4Click()
{
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0)
        return;
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur modific inregistrarea din baza de date ? "), 3))
        return;
    // ID and IDCONT travel in the grid rows, so the ids are read here without another query.
    const auto v = [&](const char* f) { return cxGrid2DBTableView1->value(r, QLatin1String(f)); };
    SeteazaId(v("ID").toInt());
    SeteazaIdCont(v("IDCONT").toInt());
    cxButtonEdit1->setText(v("DENCONT").toString());
    dxEdit2->setText(v("TIPCONT").toString());
    cxTextEdit1->setText(v("UNDESEAPLICA").toString());
    cxCurrencyEdit1->setValue(v("IDFORMA").toInt());
    SeteazaModificare(1);
    arataPanoul(true);
    dxEdit2->setFocus();
}

void TForm693::LMDButton5Click()
{
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0)
        return;
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg inregistrarea din baza de date ? "), 1))
        return;
    // The list is reloaded when the delete reports success; otherwise the grid stays as it was.
    if (deleteExchangeAccount(wTrans_, s_.messages(), cxGrid2DBTableView1->value(r, QStringLiteral("ID")).toInt()))
        InterogareConstanteDif();
}

void TForm693::LMDButton1Click()
{
    // idCont_ starts at 0, which stands for no account chosen. The check comes before anything is
    // built or written, and the panel stays open so the account can still be picked.
    if (idCont_ == 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Introduceti  contul "));
        cxButtonEdit1->setFocus();
        return;
    }
    ExchangeAccount a{id_, idCont_, cxButtonEdit1->text(), dxEdit2->text(), cxTextEdit1->text(), cxCurrencyEdit1->value()};
    if (saveExchangeAccount(wTrans_, s_.messages(), a, modificare_ == 1))
        InterogareConstanteDif();
    arataPanoul(false);
}

} // namespace setup
