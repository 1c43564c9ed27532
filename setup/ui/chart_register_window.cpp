/*
 * Shows the working month's chart of accounts as a filterable grid and as a tree, and starts the
 * work on a single account from there. InterogarePlanCont is the centre: it fills the grid from
 * the month's tables, then rebuilds the tree from the grid's rows, so both tabs list the same
 * accounts. Showing the window, changing the filter and a successful delete all lead to it. Adding
 * and changing happen in the shared TForm603 window, and InterogareSiPozitionare reloads the list
 * and returns to one account. List reads use rTrans_, while the delete also gets wTrans_.
 */
#include "setup/ui/chart_register_window.h"
#include "platform/ui/window_keys.h"
#include "setup/account_delete.h"
#include "setup/chart_lists.h"
#include "setup/month_charts.h"
#include "setup/ui/account_tree.h"
#include "setup/ui/chart_columns.h"
#include "setup/ui/account_window.h"
#include "setup/ui/filter_bar.h"
#include "setup/ui/grid_commands.h"
#include "shell/core/read_scope.h"
#include "setup/ui/named_control.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_layout.h"
#include "shell/commands/command_registry.h"
#include "shell/text/small_routines.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace setup {

namespace {

const QString kTitlu = QStringLiteral("Planul de conturi");

QVector<platform::ui::GridColumn> chartColumns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    // The rows are later read back by field name, in fillTree and in the edit and delete handlers,
    // so a field renamed in this list must be renamed there too.
    QVector<GridColumn> c = chartLeadingColumns();
    c << GridColumn(QStringLiteral("SIMBOLMONEDA"), QStringLiteral("Simbol Moneda"), ValueKind::Text, 60);
    c << chartAmountColumns();
    c << GridColumn(QStringLiteral("CODSAFT"), QStringLiteral("Cod SAF-T"), ValueKind::Text, 70)
      << GridColumn(QStringLiteral("ISSAFT"), QStringLiteral("Raportat  SAF-T"), ValueKind::Boolean, 60)
      << GridColumn(QStringLiteral("TIPCONTSAFT"), QStringLiteral("SAF-T Client/Furnizor"), ValueKind::Text, 80)
      << chartIdColumn();
    return c;
}

} // namespace

TForm723::TForm723(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm723"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    // InterogarePlanCont passes the position of the chosen option to openRegisterList, not its
    // text, so the order of these three entries must agree with what that function expects.
    auto* filtru = new FilterBar(this, QStringLiteral("Edit1"), QStringLiteral("Filtru ..."), QStringLiteral("dxPickEdit1"),
                                 QStringLiteral("Optiuni filtru "),
                                 {QStringLiteral("Simbol cont"), QStringLiteral("Denumire"), QStringLiteral("Tip")});
    Edit1 = filtru->edit;
    dxPickEdit1 = filtru->option;

    paginiPlan = new QTabWidget(this);
    cxGrid2DBTableView1 = new platform::ui::Grid(paginiPlan, chartColumns());
    cxGrid2DBTableView1->setObjectName(QStringLiteral("cxGrid2DBTableView1"));
    cxGrid2DBTableView1->setMultiSelect(true);
    arb = accountTree(paginiPlan, QStringLiteral("arb"));
    paginiPlan->addTab(cxGrid2DBTableView1, QStringLiteral("Planul de conturi"));
    paginiPlan->addTab(arb, QStringLiteral("Arbore plan conturi"));

    Salveazaconfiguratia1 = new QAction(QStringLiteral("Salveaza configuratia ..."), this);
    // With ActionsContextMenu Qt builds the pop-up from the widget's own actions, so adding an
    // action is enough and no menu object is needed.
    cxGrid2DBTableView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    cxGrid2DBTableView1->addAction(Salveazaconfiguratia1);
    Expandare1 = new QAction(QStringLiteral("Expandare ..."), this);
    Compactare1 = new QAction(QStringLiteral("Compactare ..."), this);
    arb->setContextMenuPolicy(Qt::ActionsContextMenu);
    arb->addActions({Expandare1, Compactare1});

    const auto button = [this](const char* name, const char* caption) { return named<QPushButton>(this, name, caption); };
    BitBtn1 = button("BitBtn1", "&Cont nou");
    BitBtn3 = button("BitBtn3", "&Modifica");
    BitBtn4 = button("BitBtn4", "&Sterge");
    LMDButton1 = button("LMDButton1", "&Tipareste");
    LMDButton2 = button("LMDButton2", "&Export in Excel");
    BitBtn2 = button("BitBtn2", "&Iesire");
    auto* butoane = new QHBoxLayout;
    // BitBtn2 is left out of this loop because it goes behind the stretch, which keeps the exit
    // button apart at the right edge.
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn4, LMDButton1, LMDButton2})
        butoane->addWidget(b);
    butoane->addStretch();
    butoane->addWidget(BitBtn2);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(filtru);
    lay->addWidget(paginiPlan, 1);
    // The layout stacks items in call order, so this call has to stay between the tabs and the
    // button row for the operation panels to appear there.
    buildOperations(lay);
    lay->addLayout(butoane);
    resize(1150, 640);

    // The file has to be known before the first showEvent, which restores the layout from it;
    // Salveazaconfiguratia1Click saves through the same setting.
    cxGrid2DBTableView1->setLayoutFile(
        platform::ui::gridLayoutPath(s_.context().CaleSaveConfig, QStringLiteral("PlanConturi.ini"),
                                     shell::CaleFolderSpecial(shell::FolderSpecial::Documente)),
        QStringLiteral("PlanConturi"));

    // The filter signals are connected only once the grid, the tree and both filter controls
    // exist, because InterogarePlanCont uses all of them.
    connect(Edit1, &QLineEdit::textChanged, this, &TForm723::InterogarePlanCont);
    connect(dxPickEdit1, &QComboBox::currentIndexChanged, this, &TForm723::InterogarePlanCont);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm723::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm723::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm723::BitBtn4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
    connect(LMDButton1, &QPushButton::clicked, this, &TForm723::LMDButton1Click);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm723::LMDButton2Click);
    connect(Salveazaconfiguratia1, &QAction::triggered, this, &TForm723::Salveazaconfiguratia1Click);
    connect(Expandare1, &QAction::triggered, arb, &QTreeWidget::expandAll);
    connect(Compactare1, &QAction::triggered, arb, &QTreeWidget::collapseAll);
}

// Rights, the closed-month state and the rows are read again at each show, so a window that was
// hidden and reopened doesn't keep old values.
void TForm723::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    cxGrid2DBTableView1->restoreLayout();
    BitBtn1->setEnabled(s_.hasRight(478));
    BitBtn3->setEnabled(s_.hasRight(479));
    BitBtn4->setEnabled(s_.hasRight(480));
    // This must follow the rights above, because a closed month overrides them: a user with right
    // 478 has BitBtn1 enabled first and then disabled here.
    if (s_.context().LunaInchisa)
        for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn4})
            b->setEnabled(false);
    Edit1->setFocus();
    InterogarePlanCont();
}

// The month suffix is taken from the context on each call, so a changed working month takes effect
// at the next refresh. Each change of the filter text runs the whole query again.
void TForm723::InterogarePlanCont()
{
    platform::db::Database& db = s_.tg().dgest;
    const QString luna = s_.context().sufixLuna();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        // a month listed before its tables exist lists nothing
        if (monthChartExists(db, rTrans_, luna)) {
            openRegisterList(q, luna, dxPickEdit1->currentIndex(), Edit1->text());
            cxGrid2DBTableView1->fill(q);
        } else {
            // Without the explicit clearing the grid would go on showing the rows of the previous
            // fill.
            cxGrid2DBTableView1->data().clearRows();
            cxGrid2DBTableView1->refresh();
        }
    });
    // This stands outside the read because the tree is built from the grid's rows and needs no
    // query of its own.
    fillTree();
}

// Copies the fields the tree needs out of each grid row, so the tree follows the grid's filter as
// well. An empty grid passes an empty list.
void TForm723::fillTree()
{
    const platform::ui::Grid& g = *cxGrid2DBTableView1;
    std::vector<TreeAccount> accounts;
    for (int r = 0; r < g.data().rowCount(); ++r) {
        TreeAccount a;
        a.id = g.value(r, QStringLiteral("IDCONT")).toInt();
        a.parinte = g.value(r, QStringLiteral("PARINTE")).toInt();
        a.simbol = g.value(r, QStringLiteral("DENCONT")).toString();
        a.denumire = g.value(r, QStringLiteral("DENUMIRE")).toString();
        a.functiune = g.value(r, QStringLiteral("TIPCONT")).toString();
        a.clasa = g.value(r, QStringLiteral("CLASA")).toInt();
        a.grupa = g.value(r, QStringLiteral("GRUPA")).toInt();
        // Only the value 1 marks a parent; an empty cell converts to 0 and counts as an ordinary
        // account.
        a.esteParinte = g.value(r, QStringLiteral("ESTEPARINTE")).toInt() == 1;
        accounts.push_back(a);
    }
    fillAccountTree(arb, accounts);
}

// The reload comes first because it replaces the rows, and a position set earlier would be lost.
// The current filter still applies, so an account it leaves out is not among the rows searched.
void TForm723::InterogareSiPozitionare(int idCont)
{
    InterogarePlanCont();
    cxGrid2DBTableView1->positionOn(QStringLiteral("IDCONT"), idCont);
}

void TForm723::BitBtn1Click()
{
    auto* w = s_.commands().sharedWindow<TForm603>();
    if (!w)
        return;
    // The window is shared, so the mode is set at each opening instead of relying on what the last
    // use left behind.
    w->setModificare(0);
    w->show();
    w->raise();
}

void TForm723::BitBtn3Click()
{
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0)
        return;
    auto* w = s_.commands().sharedWindow<TForm603>();
    if (!w)
        return;
    const platform::ui::Grid& g = *cxGrid2DBTableView1;
    // The account window asks for the fields it needs by name. The lambda holds r and g by
    // reference, so it may be called only while this method is running.
    w->DeschideModificare([&](const QString& field) { return g.value(r, field); });
    w->show();
    w->raise();
}

// Deletes the account of the current row only, even though the grid allows several rows to be
// selected. The list is reloaded only when deleteAccount reports success, otherwise the rows stay
// as they are.
void TForm723::BitBtn4Click()
{
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0)
        return;
    const int id = cxGrid2DBTableView1->value(r, QStringLiteral("IDCONT")).toInt();
    if (deleteAccount(s_.tg().dgest, rTrans_, wTrans_, s_.messages(), s_.context(), id))
        InterogarePlanCont();
}

void TForm723::LMDButton1Click()
{
    if (paginiPlan->currentWidget() == arb) {
        // Opens the collapsed branches before the tree is handed to the print; it stays expanded
        // on screen afterwards.
        arb->expandAll();
        printTree(s_, this, *arb, QStringLiteral("Planul de conturi "));
    } else {
        printGrid(s_, this, *cxGrid2DBTableView1, QStringLiteral("Planul de conturi "));
    }
}

// Exports the grid whichever tab is in front, unlike the print, which follows the visible tab.
void TForm723::LMDButton2Click()
{
    exportGrid(s_, this, *cxGrid2DBTableView1, QStringLiteral("Plan de conturi"), QStringLiteral("Plan de conturi"));
}

void TForm723::Salveazaconfiguratia1Click()
{
    cxGrid2DBTableView1->saveLayout();
}

} // namespace setup
