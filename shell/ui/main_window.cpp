/*
 * Builds and drives the main window: ribbon, application menu, navigation bar, quick search, task
 * list and status bar. Ribbon, menu and navigation items pass a component name through
 * runComponent to the command registry, while quick codes and quick-menu ids go to the registry
 * directly and may report an unavailable command. The constructor builds the widgets; reading
 * settings, applying rights and starting timers wait for the first show and need the company
 * database open. Visibility and availability are separate: the first follows the place tables, the
 * profile and the user's rights, the second follows the registry.
 */
#include "shell/ui/main_window.h"
#include "platform/process/quit.h"
#include "shell/core/data_module.h"
#include "shell/core/login.h"
#include "shell/core/mail_routines.h"
#include "shell/text/month_dates.h"
#include "shell/core/rights.h"
#include "shell/text/small_routines.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/alert_window.h"
#include "shell/ui/ribbon_bar.h"
#include "shell/ui/task_panel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

// What a quick code or a quick-search entry whose window is not built yet says.
const QString kComandaIndisponibila = QStringLiteral("Comanda nu este disponibila inca in aceasta versiune.");

// Items hidden for everybody at show; sub-menus are named by their captions.
const QStringList kAscunseMereu = {
    QStringLiteral("Raportari productie"),  QStringLiteral("Planificare schimburi"),
    QStringLiteral("dxBarLargeButton463"), QStringLiteral("dxBarLargeButton450"),
    QStringLiteral("dxBarLargeButton453"), QStringLiteral("dxBarLargeButton606"),
    QStringLiteral("dxBarLargeButton534"), QStringLiteral("dxBarLargeButton129"),
    QStringLiteral("Sectia CNC"),          QStringLiteral("dxBarLargeButton112"),
    QStringLiteral("dxBarLargeButton593"),
};

// Ribbon items that aplicaProfilul shows for profile 1. Some, such as dxBarLargeButton463, are
// also in kAscunseMereu, so this list works only if it is applied after that one.
const QStringList kProfil1 = {QStringLiteral("dxBarLargeButton57"),  QStringLiteral("dxBarLargeButton484"),
                              QStringLiteral("dxBarLargeButton731"), QStringLiteral("dxBarLargeButton606"),
                              QStringLiteral("dxBarLargeButton959"), QStringLiteral("Sedinte"),
                              QStringLiteral("dxBarLargeButton463"), QStringLiteral("dxBarLargeButton450"),
                              QStringLiteral("dxBarLargeButton453"), QStringLiteral("dxBarLargeButton534"),
                              QStringLiteral("dxBarLargeButton431"), QStringLiteral("dxBarLargeButton432"),
                              QStringLiteral("dxBarLargeButton795"), QStringLiteral("dxBarLargeButton796"),
                              QStringLiteral("dxBarLargeButton129")};
// Shown for profile 2. Buttons 463, 450 and 453 and "Sectia CNC" are brought back from
// kAscunseMereu.
const QStringList kProfil2 = {QStringLiteral("dxBarLargeButton57"),  QStringLiteral("dxBarLargeButton484"),
                              QStringLiteral("dxBarLargeButton731"), QStringLiteral("dxBarLargeButton463"),
                              QStringLiteral("dxBarLargeButton450"), QStringLiteral("dxBarLargeButton453"),
                              QStringLiteral("dxBarLargeButton431"), QStringLiteral("dxBarLargeButton432"),
                              QStringLiteral("Sectia CNC")};
// Shown for profile 3. It holds the same seven entries as kPasul14 in another order, so a change
// to one list usually concerns the other.
const QStringList kProfil3 = {QStringLiteral("dxBarLargeButton758"), QStringLiteral("Comenzi clienti"),
                              QStringLiteral("dxBarLargeButton764"), QStringLiteral("dxBarLargeButton112"),
                              QStringLiteral("dxBarLargeButton593"), QStringLiteral("Raportari productie"),
                              QStringLiteral("Planificare schimburi")};
// Shown for any profile but 5. Under profile 5, dxBarLargeButton112, dxBarLargeButton593,
// "Raportari productie" and "Planificare schimburi" therefore stay hidden by kAscunseMereu.
const QStringList kPasul14 = {QStringLiteral("dxBarLargeButton758"), QStringLiteral("dxBarLargeButton764"),
                              QStringLiteral("dxBarLargeButton112"), QStringLiteral("dxBarLargeButton593"),
                              QStringLiteral("Comenzi clienti"),     QStringLiteral("Raportari productie"),
                              QStringLiteral("Planificare schimburi")};

// The buddy turns an ampersand in the caption into a shortcut: Alt+M on "&Meniu rapid" moves the
// focus to its editor.
QLabel* label(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

} // namespace

// Keeps references into services, which must therefore outlive the window.
TForm1::TForm1(Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services), ctx_(services.context()), tg_(services.tg()),
      mesaje_(services.messages()), registry_(services.commands())
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Korvane"));
    // what the screen leaves free, whatever its size (the program shows it maximised)
    resize(screen()->availableGeometry().size());

    dxRibbon1 = new RibbonBar(registry_.tables(), [this](const QString& c) { runComponent(c); }, this);
    auto* fisier = new QToolButton(dxRibbon1);
    fisier->setText(QStringLiteral("Korvane"));
    fisier->setPopupMode(QToolButton::InstantPopup);
    fisier->setStyleSheet(QStringLiteral("QToolButton { background: #2b579a; color: white; font-weight: bold; "
                                         "padding: 4px 14px; } QToolButton::menu-indicator { image: none; }"));
    dxBarApplicationMenu1 = new QMenu(fisier);
    dxBarApplicationMenu1->setObjectName(QStringLiteral("dxBarApplicationMenu1"));
    for (const auto& p : registry_.tables().places()) {
        if (p.area != shell::PlaceArea::ApplicationMenu || p.kind != shell::PlaceKind::Command)
            continue;
        QAction* a = dxBarApplicationMenu1->addAction(p.caption);
        // The object name carries the component, which ActualizeazaComenzile later reads back to
        // ask the registry about this action.
        a->setObjectName(p.component);
        const QString c = p.component;
        connect(a, &QAction::triggered, this, [this, c] { runComponent(c); });
    }
    fisier->setMenu(dxBarApplicationMenu1);
    dxRibbon1->setCornerWidget(fisier, Qt::TopLeftCorner);
    // The ribbon takes the place of the menu bar, so it lies above the dock areas.
    setMenuWidget(dxRibbon1);
    dxRibbon1->setFixedHeight(150);

    buildUtileItems();
    buildNavigation();
    buildWorkArea();

    // Minimum widths of the five status panels, in the index order that CompleteazaBaraDeStare and
    // panou use.
    const int latimi[5] = {150, 150, 150, 150, 200};
    for (int i = 0; i < 5; ++i) {
        st_[i] = new QLabel(this);
        st_[i]->setMinimumWidth(latimi[i]);
        statusBar()->addWidget(st_[i]);
    }
    statusBar()->setObjectName(QStringLiteral("st"));
    // Comes last because it walks the ribbon, the application menu and the navigation tree, which
    // must all exist by then.
    ActualizeazaComenzile();
}

// Puts the month, company and exchange rate editors into the ribbon group that holds
// cxBarEditItem2. The month and company fields are read-only: the "..." buttons beside them run a
// command, and ActualizeazaSocietateaSiLuna writes their texts.
void TForm1::buildUtileItems()
{
    QWidget* utile = dxRibbon1->groupOf(QStringLiteral("cxBarEditItem2"));
    if (!utile)
        return;
    auto* box = new QWidget(utile);
    auto* grid = new QVBoxLayout(box);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    auto addRow = [&](const QString& caption, QWidget* editor, QWidget* extra) {
        auto* row = new QHBoxLayout;
        row->addWidget(label(caption, editor, box));
        row->addWidget(editor, 1);
        if (extra)
            row->addWidget(extra);
        grid->addLayout(row);
    };
    // the same commands as the navigation bar's company and month items
    auto ellipsis = [this, box](const QString& component) {
        auto* b = new QToolButton(box);
        b->setText(QStringLiteral("..."));
        // The component is captured by value, because the caller's string is a temporary that is
        // gone by the time of the click.
        QObject::connect(b, &QToolButton::clicked, box, [this, component] { runComponent(component); });
        return b;
    };
    cxBarEditItem2 = new QLineEdit(box);
    cxBarEditItem2->setObjectName(QStringLiteral("cxBarEditItem2"));
    cxBarEditItem2->setReadOnly(true);
    addRow(QStringLiteral("Luna si anul:"), cxBarEditItem2, ellipsis(QStringLiteral("dxNavBar1Item13")));
    cxBarEditItem1 = new QLineEdit(box);
    cxBarEditItem1->setObjectName(QStringLiteral("cxBarEditItem1"));
    cxBarEditItem1->setReadOnly(true);
    cxBarEditItem1->setMinimumWidth(180);
    addRow(QStringLiteral("Societatea :"), cxBarEditItem1, ellipsis(QStringLiteral("dxNavBar1Item14")));
    cxBarEditItem8 = new QCheckBox(QStringLiteral("Curs valutar  BNR alterat cu"), box);
    cxBarEditItem8->setObjectName(QStringLiteral("cxBarEditItem8"));
    cxBarEditItem6 = new QDoubleSpinBox(box);
    cxBarEditItem6->setObjectName(QStringLiteral("cxBarEditItem6"));
    cxBarEditItem6->setSuffix(QStringLiteral(" %"));
    // The spin box clamps to this range, so a value of 1500 set from code is held as 1000.
    cxBarEditItem6->setRange(-100, 1000);
    auto* row = new QHBoxLayout;
    row->addWidget(cxBarEditItem8);
    row->addWidget(cxBarEditItem6);
    grid->addLayout(row);
    connect(cxBarEditItem8, &QCheckBox::toggled, this, [this](bool on) {
        // The window's own members and the shared context are written together and must stay
        // equal. The percentage is written here as well, since the spin box sends no signal while
        // its value is unchanged.
        CursBnrAlterat = ctx_.CursBnrAlterat = on;
        ProcentCursAlterat = ctx_.ProcentCursAlterat = cxBarEditItem6->value();
    });
    connect(cxBarEditItem6, &QDoubleSpinBox::valueChanged, this,
            [this](double v) { ProcentCursAlterat = ctx_.ProcentCursAlterat = v; });
    // The cast relies on the ribbon giving its groups a QHBoxLayout; with another layout type it
    // would be undefined behaviour.
    static_cast<QHBoxLayout*>(utile->layout())->addWidget(box);
}

// Builds the navigation tree in one pass over the places, creating a group when its first place
// turns up. Groups and items thus appear in the order of the place table.
void TForm1::buildNavigation()
{
    dxDockPanel1 = new QDockWidget(QStringLiteral("Korvane"), this);
    dxDockPanel1->setObjectName(QStringLiteral("dxDockPanel1"));
    // The closable feature is left out, so the user can move or float the panel but cannot close
    // it.
    dxDockPanel1->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dxNavBar1 = new QTreeWidget(dxDockPanel1);
    dxNavBar1->setObjectName(QStringLiteral("dxNavBar1"));
    dxNavBar1->setHeaderHidden(true);
    dxNavBar1->setRootIsDecorated(false);
    dxNavBar1->setStyleSheet(QStringLiteral("QTreeWidget { background: #f3f6fb; } "
                                            "QTreeWidget::item { padding: 3px; }"));
    QHash<QString, QTreeWidgetItem*> grupuri;
    for (const auto& p : registry_.tables().places()) {
        if (p.area != shell::PlaceArea::NavigationBar)
            continue;
        QTreeWidgetItem* g = grupuri.value(p.group);
        // This runs before the test of the kind, so a group without commands still gets its
        // header. The hidden state is taken from the group's first place; later places of the same
        // group do not change it.
        if (!g) {
            g = new QTreeWidgetItem(dxNavBar1, {p.group});
            QFont f = g->font(0);
            f.setBold(true);
            g->setFont(0, f);
            g->setBackground(0, QColor(0xd6, 0xe2, 0xf2));
            g->setHidden(p.groupHidden);
            grupuri.insert(p.group, g);
            navGroupVisible_.insert(p.group, !p.groupHidden);
        }
        if (p.kind != shell::PlaceKind::Command)
            continue;
        auto* item = new QTreeWidgetItem(g, {p.caption});
        // Group headers carry no component, and this is how the click handler tells them from
        // commands.
        item->setData(0, Qt::UserRole, p.component);
        item->setHidden(p.hidden);
    }
    // With the root decoration off there is no arrow to open a group, so the groups are opened
    // here.
    dxNavBar1->expandAll();
    connect(dxNavBar1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const QString c = item->data(0, Qt::UserRole).toString();
        // Skips group headers, whose component is empty, and items that ActualizeazaComenzile has
        // disabled.
        if (!c.isEmpty() && (item->flags() & Qt::ItemIsEnabled))
            runComponent(c);
    });
    dxDockPanel1->setWidget(dxNavBar1);
    dxDockPanel1->setMinimumWidth(289);
    addDockWidget(Qt::LeftDockWidgetArea, dxDockPanel1);
}

void TForm1::buildWorkArea()
{
    auto* central = new QSplitter(this);
    auto* stanga = new QWidget(central);
    auto* layout = new QVBoxLayout(stanga);
    auto* banda = new QHBoxLayout;
    cxTextEdit2 = new QLineEdit(stanga);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    cxTextEdit2->setMaximumWidth(120);
    cxPopupEdit1 = new QLineEdit(stanga);
    cxPopupEdit1->setObjectName(QStringLiteral("cxPopupEdit1"));
    cxPopupEdit1->setPlaceholderText(QStringLiteral("cautare in meniu (Enter)"));
    banda->addWidget(label(QStringLiteral("&Comanda rapida (Exemplu /10)"), cxTextEdit2, stanga));
    banda->addWidget(cxTextEdit2);
    banda->addSpacing(16);
    banda->addWidget(label(QStringLiteral("&Meniu rapid"), cxPopupEdit1, stanga));
    banda->addWidget(cxPopupEdit1, 1);
    layout->addLayout(banda);

    cxGrid1 = new QTableWidget(0, 3, stanga);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Descriere"), QStringLiteral("Categorie")});
    // The id column is filled but hidden; ValideazaAlegereaMeniu takes the id from meniu_ by row
    // number.
    cxGrid1->setColumnHidden(0, true);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    cxGrid1->verticalHeader()->hide();
    // Stays hidden until Enter, Down or PageDown in the search field shows it.
    cxGrid1->hide();
    cxGrid1->setMaximumHeight(260);
    layout->addWidget(cxGrid1);

    taskPanel = new TaskPanel(ctx_, tg_, mesaje_, stanga);
    GridTask = taskPanel->GridTask;
    layout->addWidget(taskPanel, 1);

    auto* dreapta = new QWidget(central);
    auto* dl = new QVBoxLayout(dreapta);
    auto* titlu = new QLabel(QStringLiteral("Korvane"), dreapta);
    QFont f = titlu->font();
    f.setPointSize(f.pointSize() + 14);
    f.setBold(true);
    titlu->setFont(f);
    titlu->setStyleSheet(QStringLiteral("color: #2b579a;"));
    dl->addWidget(titlu);
    dl->addWidget(new QLabel(QStringLiteral("Versiunea  1.0"), dreapta));
    dl->addStretch(1);
    dreapta->setMinimumWidth(319);
    central->addWidget(stanga);
    central->addWidget(dreapta);
    // Index 0 is the left side, which takes the extra width when the window grows.
    central->setStretchFactor(0, 1);
    setCentralWidget(central);

    // The three widgets share this window's eventFilter, which tells them apart by comparing
    // pointers.
    cxTextEdit2->installEventFilter(this);
    cxPopupEdit1->installEventFilter(this);
    cxGrid1->installEventFilter(this);
    connect(cxGrid1, &QTableWidget::cellDoubleClicked, this, [this] { ValideazaAlegereaMeniu(); });
}

// Handles Enter in the quick code field, the search field and the result grid, and Down or
// PageDown in the search field. Returning true consumes the key; other events go on to the base
// class.
bool TForm1::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == cxTextEdit2 && enter) {
            cxTextEdit2KeyPress();
            // False lets the line edit handle Enter too, after the code has been run.
            return false;
        }
        if (o == cxPopupEdit1 && enter) {
            // The search fills the grid before it is shown, so the old rows do not appear first.
            InterogareMeniuKorvane();
            cxGrid1->show();
            return true;
        }
        if (o == cxGrid1 && enter) {
            ValideazaAlegereaMeniu();
            return true;
        }
    } else if (e->type() == QEvent::KeyRelease && o == cxPopupEdit1) {
        // Acting on the release means that the grid, once focused, does not also get the press
        // that brought the focus there and would move its selected row.
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Down || key == Qt::Key_PageDown) {
            cxGrid1->show();
            cxGrid1->setFocus();
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    // The modifiers are compared as a whole, so Ctrl+Alt+C does not match and goes to the base
    // class.
    if (e->key() == Qt::Key_C && e->modifiers() == Qt::AltModifier) {
        cxTextEdit2->setFocus();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TForm1::cxTextEdit2KeyPress()
{
    const QString text = cxTextEdit2->text().trimmed();
    if (text.isEmpty())
        return;
    // Cleared before the command runs, so the field is ready for the next code even if the command
    // opens a window and keeps control.
    cxTextEdit2->clear();
    anuntaIndisponibil(registry_.runQuickCodeText(text));
}

// Runs the quick search with the text of cxPopupEdit1 and refills the grid. Row r of the grid is
// entry r of meniu_, and ValideazaAlegereaMeniu relies on this, so the grid must not be sorted or
// filtered on its own.
void TForm1::InterogareMeniuKorvane()
{
    meniu_ = shell::InterogareMeniuKorvane(tg_.useri, tg_.tranzuseri, cxPopupEdit1->text());
    cxGrid1->setRowCount(static_cast<int>(meniu_.size()));
    for (int r = 0; r < meniu_.size(); ++r) {
        // New items are made on each search, so a row disabled last time starts enabled again; the
        // table deletes the items they replace.
        cxGrid1->setItem(r, 0, new QTableWidgetItem(QString::number(meniu_[r].id)));
        cxGrid1->setItem(r, 1, new QTableWidgetItem(meniu_[r].descriere));
        cxGrid1->setItem(r, 2, new QTableWidgetItem(meniu_[r].categorie));
        // an entry whose window is not built yet shows disabled
        if (!registry_.isQuickMenuAvailable(meniu_[r].id))
            for (int c = 0; c < cxGrid1->columnCount(); ++c)
                cxGrid1->item(r, c)->setFlags(Qt::NoItemFlags);
    }
    // the first entry that can run (a disabled one cannot be chosen)
    for (int r = 0; r < cxGrid1->rowCount(); ++r) {
        // Column 1 can stand for the whole row, since the loop above disables all cells of a row
        // together.
        if (cxGrid1->item(r, 1)->flags() & Qt::ItemIsEnabled) {
            cxGrid1->selectRow(r);
            break;
        }
    }
}

// Runs the current row's entry, on Enter or on a double click in the grid. It does nothing when
// the search found no entry or no row is current.
void TForm1::ValideazaAlegereaMeniu()
{
    const int r = cxGrid1->currentRow();
    if (meniu_.isEmpty() || r < 0 || r >= meniu_.size())
        return;
    // Copied out first, so nothing below depends on meniu_ staying unchanged while the command
    // runs.
    const int id = meniu_[r].id;
    cxGrid1->hide();
    cxPopupEdit1->clear();
    anuntaIndisponibil(registry_.runQuickMenu(id));
}

void TForm1::anuntaIndisponibil(shell::CommandOutcome outcome)
{
    // Other outcomes pass without a message from this window.
    if (outcome == shell::CommandOutcome::Unavailable)
        mesaje_.eroare(QStringLiteral("Korvane"), kComandaIndisponibila);
}

void TForm1::runComponent(const QString& component)
{
    // Shows no message here: menu and navigation items whose component is unavailable have already
    // been disabled by ActualizeazaComenzile.
    registry_.runComponent(component);
}

// Asks the registry again about the ribbon, the application menu and the navigation items. If
// availability changes after construction, this has to be called again for the items to follow. It
// enables or disables items and does not touch their visibility.
void TForm1::ActualizeazaComenzile()
{
    dxRibbon1->refreshAvailability([this](const QString& c) { return registry_.isComponentAvailable(c); });
    for (QAction* a : dxBarApplicationMenu1->actions())
        a->setEnabled(registry_.isComponentAvailable(a->objectName()));
    for (int g = 0; g < dxNavBar1->topLevelItemCount(); ++g) {
        QTreeWidgetItem* grup = dxNavBar1->topLevelItem(g);
        for (int i = 0; i < grup->childCount(); ++i) {
            QTreeWidgetItem* item = grup->child(i);
            const bool ok = registry_.isComponentAvailable(item->data(0, Qt::UserRole).toString());
            // Without flags the item is greyed, and the click handler, which tests ItemIsEnabled,
            // ignores it.
            item->setFlags(ok ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable) : Qt::NoItemFlags);
        }
    }
}

void TForm1::ActualizeazaSocietateaSiLuna(const shell::TexteLunaDeLucru& texte)
{
    cxBarEditItem2->setText(texte.lunaSiAnul);
    // An empty company text keeps the name already shown, while the month, the ribbon caption and
    // the title are replaced regardless.
    if (!texte.societatea.isEmpty())
        cxBarEditItem1->setText(texte.societatea);
    dxRibbon1->setItemCaption(QStringLiteral("dxBarLargeButton245"), texte.fisaContului);
    setWindowTitle(texte.titluFereastra);
}

// Fills the panels by index: 0 operator, 1 computer, 2 date, 3 time, 4 Windows user name. The date
// and time are read at the call, so they advance only when this is called again.
void TForm1::CompleteazaBaraDeStare()
{
    const QLocale loc = shell::LocalaProgramului();
    st_[0]->setText(QStringLiteral("Operator : ") + ctx_.NumeUtilizator.trimmed());
    st_[2]->setText(QStringLiteral("Data : ") + shell::TextDinData(QDate::currentDate()));
    st_[3]->setText(QStringLiteral("Ora : ") + loc.toString(QTime::currentTime(), QLocale::LongFormat));
    st_[1]->setText(QStringLiteral("Computer : ") + ctx_.NumeCalculator);
    st_[4]->setText(QStringLiteral("Nume : ") + shell::NumeUtilizatorWindows().trimmed());
}

QString TForm1::panou(int i) const
{
    // The index has to be 0 to 4, as the constructor makes five panels.
    return st_[i]->text();
}

// Hides or shows the group in the tree and records the state in navGroupVisible_, which
// isNavGroupVisible reads. A caption with no group in the tree still gets an entry there; one that
// was never recorded reads as hidden.
void TForm1::setNavGroupVisible(const QString& caption, bool visible)
{
    for (int g = 0; g < dxNavBar1->topLevelItemCount(); ++g)
        if (dxNavBar1->topLevelItem(g)->text(0) == caption)
            dxNavBar1->topLevelItem(g)->setHidden(!visible);
    navGroupVisible_[caption] = visible;
}

bool TForm1::isNavGroupVisible(const QString& caption) const
{
    return navGroupVisible_.value(caption, false);
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!aratat_) {
        // A window gets a show event each time it is shown again, and the flag limits the start-up
        // work to one run. It is set before FormShow, so a show event arriving during that work
        // does not start it a second time.
        aratat_ = true;
        FormShow();
    }
}

// Does the work of the first show, from settings and the login journal to visibility, timers,
// greetings and the task list. The settings, mail, quick menu and greetings reads have their own
// catch blocks, so a database error in one of them does not stop the later steps.
void TForm1::FormShow()
{
    dxRibbon1->setTabVisible(QStringLiteral("Proiecte"), false);
    // Without an open company database the rest is skipped, including profile, rights and timers.
    if (!tg_.dgest.isOpen())
        return;
    try {
        const auto s = shell::CitesteSetarileFerestreiPrincipale(tg_.dgest, tg_.rTrans);
        cxBarEditItem8->setChecked(s.CursBnrAlterat);
        cxBarEditItem6->setValue(s.ProcentCursAlterat);
        // Setting the editors above runs their handlers, which store the percentage as the spin
        // box holds it: a stored 1500 arrives as 1000. These assignments put the values as read
        // into the members.
        CursBnrAlterat = s.CursBnrAlterat;
        ProcentCursAlterat = s.ProcentCursAlterat;
        // When the settings hold no colour, the current one is kept.
        if (s.CuloareAntetTabel)
            CuloareAntetTabel = *s.CuloareAntetTabel;
        shell::AplicaSetarile(ctx_, s);
        dxRibbon1->setItemCaption(QStringLiteral("dxBarLargeButton929"), QStringLiteral("Dosar ") + s.AtributArticol1);
        dxRibbon1->setItemCaption(QStringLiteral("dxBarLargeButton930"), QStringLiteral("Dosar ") + s.AtributArticol2);
    } catch (const platform::db::DbError& e) {
        // a company database without the settings table still opens
        platform::db::logSkippedError("main window settings", e);
    }
    shell::ScrieInBaza(tg_.wtrans, mesaje_, QStringLiteral("Korvane"), [this] {
        shell::ScrieJurnalLogin(tg_.dgest, tg_.wtrans, ctx_.NumePrenumeUtilizator, QStringLiteral("Intrare"));
    });
    services_.runShowSteps();
    try {
        shell::CitesteConstanteEmail(tg_.dgest, tg_.tranzac, ctx_.ConstanteMail);
    } catch (const platform::db::DbError&) {
        ctx_.ConstanteMail.Activ = false;   // no mail account: the windows that send say so
    }
    try {
        // Fills the grid but leaves it hidden, so that Down or PageDown in the search field can
        // open a list that is already loaded.
        InterogareMeniuKorvane();
    } catch (const platform::db::DbError& e) {
        platform::db::logSkippedError("quick menu", e);   // the menu search stays empty
    }
    // Has to come before aplicaProfilul, which shows some of these items again:
    // dxBarLargeButton463 is hidden here and comes back for profiles 1 and 2.
    for (const QString& item : kAscunseMereu)
        dxRibbon1->setItemVisible(item, false);
    dxRibbon1->setCurrentIndex(dxRibbon1->tabIndex(QStringLiteral("Nomenclatoare")));
    aplicaProfilul();
    services_.startTimers();
    try {
        int rand = 0;
        for (const auto& f : shell::FelicitariZilei(tg_.dgest, tg_.rTrans, ctx_.IdSalariatUtilizator)) {
            auto* a = new FereastraAlerta(f.titlu, f.text);
            a->arata();
            // Stacks the alerts upwards with a gap of 8 pixels, starting from where each one
            // stands after arata. With a height of 100 the first stays in place, the second moves
            // up by 108 and the third by 216.
            a->move(a->x(), a->y() - rand++ * (a->height() + 8));
        }
    } catch (const platform::db::DbError& e) {
        platform::db::logSkippedError("greetings of the day", e);
    }
    taskPanel->PornesteLaAfisare();
}

void TForm1::AlertPartener(int IdPartener, int CodAplicatie)
{
    ArataAlertelePartenerului(tg_.dgest, tg_.rTrans, IdPartener, CodAplicatie);
}

// Sets the visibility of ribbon items and navigation groups from the profile number and the user's
// rights. The profile steps come first; the loop over the rights can then hide a group but not
// bring one back.
void TForm1::aplicaProfilul()
{
    const int profil = shell::ProfilParticularizare(ctx_.Particularizare);
    auto drept = [this](int op) { return shell::VerificaDrept(op, ctx_.IdUtilizator, tg_.useri, tg_.tranzuseri); };
    auto arata = [this](const QStringList& items) {
        for (const QString& i : items)
            dxRibbon1->setItemVisible(i, true);
    };
    // Profile 1 leaves the "Management" group as it was and does not force it visible; the test of
    // right 471 below can still hide it.
    if (profil == 1)
        arata(kProfil1);
    else
        setNavGroupVisible(QStringLiteral("Management"), false);
    if (profil == 2)
        arata(kProfil2);
    if (profil == 3) {
        arata(kProfil3);
        ParticularizareManager = true;
        // The "Manager" group needs both profile 3 and right 471, the same right that the loop
        // below tests for "Management".
        setNavGroupVisible(QStringLiteral("Manager"), drept(471));
    } else {
        setNavGroupVisible(QStringLiteral("Manager"), false);
        ParticularizareManager = false;
    }
    ParticularizareEtichete = profil == 4;
    const std::pair<int, const char*> grupuri[] = {{470, "Gestiune"},      {471, "Management"}, {472, "Aprovizionare"},
                                                   {473, "Productie"},     {474, "Contabilitate"},
                                                   {475, "Comercial"},     {476, "Proiectare"}};
    // A user without right 473 loses the "Productie" group; a user who has it sees the group in
    // the state it already had.
    for (const auto& [op, grup] : grupuri)
        if (!drept(op))
            setNavGroupVisible(QString::fromLatin1(grup), false);
    // This is the ribbon item, which depends on right 461; the navigation group with the same
    // caption depends on 471.
    if (!drept(461))
        dxRibbon1->setItemVisible(QStringLiteral("Management"), false);
    // Profile 3 has already shown these seven entries, so for it this step changes nothing.
    if (profil != 5)
        arata(kPasul14);
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // the "Iesire" row is written by the quit action (shell/session_end)
    e->accept();
    // Closing the main window asks the platform layer to quit at once and does not wait for other
    // windows to close.
    KillProcessNow();
}

void TForm1::KillProcessNow()
{
    platform::quitNow();
}

} // namespace shell
