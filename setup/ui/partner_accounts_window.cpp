/*
 * Lists the partners with their six default accounts and sets one account on the partners that are
 * selected. The filter text and its option feed the query that fills the grid, at each showing and
 * at each change of either. A menu item fixes the kind of account in TipCont and opens the panel,
 * the account box fills IdCont and Cont, and Save hands ids, kind and account to
 * applyPartnerAccount before the list is read again. Reading and writing use separate transactions
 * on the same database.
 */
#include "setup/ui/partner_accounts_window.h"
#include "setup/partner_accounts.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/button_edit.h"
#include "setup/ui/filter_bar.h"
#include "setup/ui/grid_rows.h"
#include "setup/ui/named_control.h"
#include "setup/ui/register_grid.h"
#include "setup/ui/typed_box.h"

#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace setup {

namespace {

const QString kTitlu = QStringLiteral("Dosar parteneri - configurari conturi contabile");

QVector<platform::ui::GridColumn> columns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    QVector<GridColumn> c{
        GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire partener"), ValueKind::Text, 220).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("ATRIBUT"), QStringLiteral("Atribut"), ValueKind::Text, 50),
        GridColumn(QStringLiteral("CODFISC"), QStringLiteral("Cod unic de inregistrare"), ValueKind::Text, 100),
        GridColumn(QStringLiteral("REGISTRUCOMERTULUI"), QStringLiteral("Nr. reg. comertului"), ValueKind::Text, 100),
    };
    // The captions follow the numbering of partnerAccountKind, which starts at 1 while this list
    // starts at 0: kind 1 takes captions.at(0), "Cont furnizor", and kind 6 takes captions.at(5),
    // "Cont plata prin casa". A change in the order of the kinds has to be made here too, or
    // headings end up over the wrong accounts.
    const QStringList captions{QStringLiteral("Cont furnizor"), QStringLiteral("Cont client"), QStringLiteral("Cont efect de plata"),
                               QStringLiteral("Cont efect de incasat"), QStringLiteral("Cont incasare prin casa"),
                               QStringLiteral("Cont plata prin casa")};
    for (int k = 1; k <= 6; ++k)
        c << GridColumn(QStringLiteral("DEN") + partnerAccountKind(k).column, captions.at(k - 1), ValueKind::Text, 90);
    c << GridColumn(QStringLiteral("LOCALITATEA"), QStringLiteral("Localitatea"), ValueKind::Text, 110).hidden()
      << GridColumn(QStringLiteral("JUDET"), QStringLiteral("Judetul"), ValueKind::Text, 100).hidden()
      << GridColumn(QStringLiteral("ADRESA"), QStringLiteral("Adresa"), ValueKind::Text, 200).hidden()
      << GridColumn(QStringLiteral("IDPARTENER"), QStringLiteral("Id"), ValueKind::Integer, 40).hidden(false);
    // The ids use the bare column name of the kind, the texts above the same name with DEN in
    // front, so the query has to deliver both sets.
    for (int k = 1; k <= 6; ++k)
        c << GridColumn(partnerAccountKind(k).column, partnerAccountKind(k).column, ValueKind::Integer, 40).hidden(false);
    return c;
}

} // namespace

TForm393::TForm393(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm393"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    auto* filtru = new FilterBar(this, QStringLiteral("caut"), QStringLiteral("Filtru ..."), QStringLiteral("sort"),
                                 QStringLiteral("Optiune filtru"),
                                 {QStringLiteral("Denumire"), QStringLiteral("Cod fiscal"), QStringLiteral("Localitatea"),
                                  QStringLiteral("Judetul"), QStringLiteral("Adresa")});
    caut = filtru->edit;
    sort = filtru->option;
    cxGridDBTableView2 = registerGrid(this, "cxGridDBTableView2", columns());
    cxGridDBTableView2->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (int k = 1; k <= 6; ++k) {
        meniu[k - 1] = new QAction(partnerAccountKind(k).menu, this);
        cxGridDBTableView2->addAction(meniu[k - 1]);
        // k is captured by value, so each action keeps its own number after the loop has moved on.
        connect(meniu[k - 1], &QAction::triggered, this, [this, k] { aplicaCont(k); });
    }

    cxTabControl4 = new QWidget(this);
    cxTabControl4->setObjectName(QStringLiteral("cxTabControl4"));
    cxLabel1 = new QLabel(cxTabControl4);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    auto* be = new ButtonEdit(cxTabControl4, QStringLiteral("cxButtonEdit10"), [this] { alegeCont(s_, 117); });
    cxButtonEdit10 = be->edit;
    // The callbacks tie the box to the window: one returns Cont, the other stores id and text
    // together, so that IdCont and Cont describe the same account.
    cont_ = attachAccount(cxButtonEdit10, s_, rTrans_,
                          {{ChartOf::WorkingMonth, AccountKind::Final, SymbolMatch::Exact},
                           {QStringLiteral("Note contabile"), QStringLiteral("Contul introdus nu exista in baza de date !!!")},
                           {QStringLiteral("Note contabile"), QStringLiteral("Contul introdus nu este analitic !!!")}},
                          {[this] { return Cont; }, [this](int id, const QString& t) {
                               IdCont = id;
                               Cont = t;
                           }});
    BitBtn5 = named<QPushButton>(cxTabControl4, "BitBtn5", "&Salveaza");
    BitBtn4 = named<QPushButton>(cxTabControl4, "BitBtn4", "&Iesire");
    auto* pl = new QHBoxLayout(cxTabControl4);
    pl->addWidget(cxLabel1);
    pl->addWidget(be, 1);
    pl->addWidget(BitBtn5);
    pl->addWidget(BitBtn4);
    cxTabControl4->hide();

    iesire = named<QPushButton>(this, nullptr, "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(filtru);
    lay->addWidget(cxGridDBTableView2, 1);
    lay->addWidget(cxTabControl4);
    lay->addLayout(jos);
    resize(1250, 620);

    // The signals are connected at the end, so building the window starts no query; the first one
    // comes from showEvent.
    connect(caut, &QLineEdit::textChanged, this, &TForm393::InterogarePartener);
    connect(sort, &QComboBox::currentIndexChanged, this, &TForm393::InterogarePartener);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm393::BitBtn5Click);
    connect(BitBtn4, &QPushButton::clicked, cxTabControl4, &QWidget::hide);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

void TForm393::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    InterogarePartener();
}

void TForm393::InterogarePartener()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        openPartnerAccounts(q, sort->currentIndex(), caut->text());
        cxGridDBTableView2->fill(q);
    });
}

void TForm393::aplicaCont(int tip)
{
    // BitBtn5Click takes the kind from here and not from the menu. The third item gives k = 3, so
    // TipCont becomes 3, the label is that of kind 3, and saving uses kind 3 until another item is
    // chosen.
    TipCont = tip;
    cxLabel1->setText(partnerAccountKind(tip).label);
    cxTabControl4->show();
    cxButtonEdit10->setFocus();
}

bool TForm393::cxButtonEdit10Exit()
{
    return cont_->check();
}

void TForm393::BitBtn5Click()
{
    // The ids are found through the IDPARTENER column, which the grid must therefore keep, and
    // they are collected before InterogarePartener refills the rows.
    const QList<int> ids = selectedIds(*cxGridDBTableView2, QStringLiteral("IDPARTENER"));
    applyPartnerAccount(wTrans_, s_.messages(), TipCont, ids, IdCont);
    cxTabControl4->hide();
    InterogarePartener();
}

} // namespace setup
