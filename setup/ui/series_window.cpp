/*
 * Lists the document number ranges and lets the user add, delete and change them. A refresh runs
 * through InterogSeriiNew, which reads with rTrans_ and refills the grid; saving, deleting and
 * applying call it again after they succeed. New ranges are typed in a panel that takes the place
 * of the button row, while the pop-up menu acts on the selected rows, directly or after asking for
 * a number in a second panel. Both panels rely on a mode set when they open, which their save
 * buttons read back.
 */
#include "setup/ui/series_window.h"
#include "platform/ui/window_keys.h"
#include "setup/document_series.h"
#include "setup/ui/filter_bar.h"
#include "setup/ui/grid_commands.h"
#include "setup/ui/operator_picker_window.h"
#include "shell/core/read_scope.h"
#include "setup/ui/named_control.h"

#include "platform/ui/grid.h"
#include "shell/commands/command_registry.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace setup {

namespace {

// The ID column is more than display: deletion and the pop-up actions read the range's key from it
// by this field name. The range limits are text columns, so they show as stored, leading zeros
// included.
QVector<platform::ui::GridColumn> seriesColumns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    return {
        GridColumn(QStringLiteral("ID"), QStringLiteral("Cod unic"), ValueKind::Integer, 60),
        GridColumn(QStringLiteral("SERIA"), QStringLiteral("Seria"), ValueKind::Text, 70).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("DELA"), QStringLiteral("De la"), ValueKind::Text, 70),
        GridColumn(QStringLiteral("PINALA"), QStringLiteral("Pina la"), ValueKind::Text, 70),
        GridColumn(QStringLiteral("TIPDOCUMENT"), QStringLiteral("Tip documente"), ValueKind::Text, 130),
        GridColumn(QStringLiteral("RESPONSABIL"), QStringLiteral("Utilizator plaja"), ValueKind::Text, 150),
        GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 120),
        GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 80),
        GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op."), ValueKind::Time, 70),
        GridColumn(QStringLiteral("DECLARATIA394"), QStringLiteral("Declaratia 394"), ValueKind::Boolean, 70),
        GridColumn(QStringLiteral("NRDELA394"), QStringLiteral("Primul nr. declaratia 394"), ValueKind::Integer, 90),
        GridColumn(QStringLiteral("NRCURENT"), QStringLiteral("Nr. curent"), ValueKind::Integer, 80),
        GridColumn(QStringLiteral("ARHIVAT"), QStringLiteral("Arhivat"), ValueKind::Boolean, 60),
    };
}

} // namespace

TForm303::TForm303(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm303"));
    setWindowTitle(QStringLiteral("Dosar serii  documente"));
    platform::ui::closeOnEscape(this);
    // InterogSeriiNew passes the position of the chosen option to openSeriesList, so the order of
    // these captions is part of the query's contract and can't be changed here alone.
    auto* filtru = new FilterBar(this, QStringLiteral("dxEdit1"), QStringLiteral("Filtru ..."), QStringLiteral("sort"),
                                 QStringLiteral("Optiuni filtru "),
                                 {QStringLiteral("Seria"), QStringLiteral("De la"), QStringLiteral("Pina la"),
                                  QStringLiteral("Tip documente"), QStringLiteral("Utilizator plaja")});
    dxEdit1 = filtru->edit;
    sort = filtru->option;
    // Counting from zero, 3 preselects "Tip documente". It is set before the signals are connected
    // and before the first query, which runs on show.
    sort->setCurrentIndex(3);
    cxGrid2DBTableView1 = new platform::ui::Grid(this, seriesColumns());
    cxGrid2DBTableView1->setObjectName(QStringLiteral("cxGrid2DBTableView1"));
    cxGrid2DBTableView1->setMultiSelect(true);

    // The buttons share one container so that the whole row can be hidden while a new range is
    // being entered.
    butoane = new QWidget(this);
    LMDButton3 = named<QPushButton>(butoane, "LMDButton3", "&Adauga");
    LMDButton5 = named<QPushButton>(butoane, "LMDButton5", "&Sterge");
    centralizator = named<QPushButton>(butoane, nullptr, "&Centralizator serii");
    tipareste = named<QPushButton>(butoane, nullptr, "&Tipareste");
    exportExcel = named<QPushButton>(butoane, nullptr, "&Export in Excel");
    iesire = named<QPushButton>(butoane, nullptr, "&Iesire");
    auto* bl = new QHBoxLayout(butoane);
    bl->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {LMDButton3, LMDButton5, centralizator, tipareste, exportExcel})
        bl->addWidget(b);
    bl->addStretch();
    bl->addWidget(iesire);

    LMDSimplePanel3 = new QWidget(this);
    LMDSimplePanel3->setObjectName(QStringLiteral("LMDSimplePanel3"));
    // Builds an entry box whose keys pass through eventFilter, which gives Enter and F1 their
    // meaning. The digit pattern also accepts an empty text, so a numeric box can still reach the
    // save blank.
    const auto edit = [this](const char* name, bool digits) {
        auto* e = new QLineEdit(LMDSimplePanel3);
        e->setObjectName(QLatin1String(name));
        if (digits)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        e->installEventFilter(this);
        return e;
    };
    cxTextEdit1 = edit("cxTextEdit1", false);
    cxTextEdit2 = edit("cxTextEdit2", true);
    cxTextEdit3 = edit("cxTextEdit3", true);
    cxTextEdit4 = edit("cxTextEdit4", true);
    cxCheckBox2 = new QCheckBox(QStringLiteral("Adauga in declaratia 394 pentru facturi alocate"), LMDSimplePanel3);
    cxCheckBox2->setObjectName(QStringLiteral("cxCheckBox2"));
    cxCheckBox1 = new QCheckBox(QStringLiteral("Plaja alocata la nivel de firma"), LMDSimplePanel3);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    LMDRadioGroup1 = new QGroupBox(QStringLiteral("Plaja de nr. sunt  alocate pentru"), LMDSimplePanel3);
    LMDRadioGroup1->setObjectName(QStringLiteral("LMDRadioGroup1"));
    tipuri = new QButtonGroup(this);
    auto* rg = new QGridLayout(LMDRadioGroup1);
    // The button's id is its index in documentTypes(), and the save reads it back through
    // checkedId() as the range's type, so the two must keep the same order.
    for (int i = 0; i < documentTypes().size(); ++i) {
        auto* r = new QRadioButton(documentTypes().at(i), LMDRadioGroup1);
        tipuri->addButton(r, i);
        // Four buttons to a row: index 5 lands in row 1, column 1, both counted from zero.
        rg->addWidget(r, i / 4, i % 4);
    }
    cxButtonEdit1 = edit("cxButtonEdit1", false);
    // The name shown must match idUtilizator_, which is saved beside it; typing here would change
    // the name and leave the id behind.
    cxButtonEdit1->setReadOnly(true);
    alegeUtilizator = named<QPushButton>(LMDSimplePanel3, nullptr, "...");
    salveazaPlaja = named<QPushButton>(LMDSimplePanel3, nullptr, "&Salveaza");
    renuntaPlaja = named<QPushButton>(LMDSimplePanel3, nullptr, "&Renunta");
    auto* utilizator = new QHBoxLayout;
    utilizator->addWidget(cxButtonEdit1, 1);
    utilizator->addWidget(alegeUtilizator);
    auto* campuri = new QFormLayout;
    campuri->addRow(QStringLiteral("Seria"), cxTextEdit1);
    campuri->addRow(QStringLiteral("De la nr."), cxTextEdit2);
    campuri->addRow(QStringLiteral("Pina la nr."), cxTextEdit3);
    campuri->addRow(QStringLiteral("Primul nr. declaratia 394"), cxTextEdit4);
    campuri->addRow(QStringLiteral("Seriile se aloca pentru utilizatorul"), utilizator);
    auto* dreapta = new QVBoxLayout;
    dreapta->addWidget(LMDRadioGroup1);
    dreapta->addWidget(cxCheckBox2);
    dreapta->addWidget(cxCheckBox1);
    auto* panouButoane = new QHBoxLayout;
    panouButoane->addStretch();
    panouButoane->addWidget(salveazaPlaja);
    panouButoane->addWidget(renuntaPlaja);
    dreapta->addLayout(panouButoane);
    auto* pl = new QHBoxLayout(LMDSimplePanel3);
    pl->addLayout(campuri, 1);
    pl->addLayout(dreapta, 1);
    LMDSimplePanel3->hide();

    cxTabControl3 = new QWidget(this);
    cxTabControl3->setObjectName(QStringLiteral("cxTabControl3"));
    etichetaValoare = new QLabel(cxTabControl3);
    cxCurrencyEdit1 = new QSpinBox(cxTabControl3);
    cxCurrencyEdit1->setObjectName(QStringLiteral("cxCurrencyEdit1"));
    // Covers every non-negative 32-bit int, the type aplica takes; without it the spin box would
    // stop at Qt's default maximum of 99.
    cxCurrencyEdit1->setRange(0, 2147483647);
    salveazaValoare = named<QPushButton>(cxTabControl3, nullptr, "&Salveaza");
    renuntaValoare = named<QPushButton>(cxTabControl3, nullptr, "&Renunta");
    auto* vl = new QHBoxLayout(cxTabControl3);
    vl->addWidget(etichetaValoare);
    vl->addWidget(cxCurrencyEdit1);
    vl->addWidget(salveazaValoare);
    vl->addWidget(renuntaValoare);
    vl->addStretch();
    cxTabControl3->hide();

    // Adding the action to the grid, not just parenting it to the window, is what puts it in the
    // pop-up menu, since the ActionsContextMenu policy lists the widget's own actions in the order
    // they were added.
    const auto action = [this](const char* caption) {
        auto* a = new QAction(QString::fromUtf8(caption), this);
        cxGrid2DBTableView1->addAction(a);
        return a;
    };
    cxGrid2DBTableView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    adauga394 = action("Adauga in declaratia 394");
    sterge394 = action("Sterge din declaratia 394");
    aplica394 = action("Aplica nr. declaratia 394");
    aplicaCurent = action("Aplica nr. curent");
    aplicaFirma = action("Aplica plaja alocata la nivel de firma");
    arhiveaza = action("Arhiveaza plaja");
    dezarhiveaza = action("Dezarhiveaza plaja");

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(filtru);
    lay->addWidget(cxGrid2DBTableView1, 1);
    lay->addWidget(cxTabControl3);
    lay->addWidget(LMDSimplePanel3);
    lay->addWidget(butoane);
    resize(1100, 600);

    // Each change of the filter text runs the query again, so a filter typed letter by letter
    // queries once per letter.
    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm303::InterogSeriiNew);
    connect(LMDButton3, &QPushButton::clicked, this, &TForm303::LMDButton3Click);
    connect(LMDButton5, &QPushButton::clicked, this, &TForm303::LMDButton5Click);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(centralizator, &QPushButton::clicked, this, [this] { s_.commands().runHandler(QStringLiteral("dxBarLargeButton79Click")); });
    connect(tipareste, &QPushButton::clicked, this,
            [this] { printGrid(s_, this, *cxGrid2DBTableView1, QStringLiteral("Dosar serii  documente")); });
    connect(exportExcel, &QPushButton::clicked, this, [this] {
        exportGrid(s_, this, *cxGrid2DBTableView1, QStringLiteral("Dosar serii documente"), QStringLiteral("Dosar serii  documente"));
    });
    connect(salveazaPlaja, &QPushButton::clicked, this, &TForm303::SalveazaPlajaClick);
    // Giving up only swaps the panel for the buttons; the typed texts stay in their boxes until
    // LMDButton3Click clears some of them.
    connect(renuntaPlaja, &QPushButton::clicked, this, [this] {
        LMDSimplePanel3->hide();
        butoane->show();
    });
    connect(alegeUtilizator, &QPushButton::clicked, this, &TForm303::AlegeUtilizator);
    connect(salveazaValoare, &QPushButton::clicked, this, &TForm303::AplicaValoareClick);
    connect(renuntaValoare, &QPushButton::clicked, cxTabControl3, &QWidget::hide);
    connect(adauga394, &QAction::triggered, this, [this] { aplica(int(RangeAction::Add394)); });
    connect(sterge394, &QAction::triggered, this, [this] { aplica(int(RangeAction::Remove394)); });
    // The two actions that need a number only open the value panel; nothing is written until its
    // save button runs AplicaValoareClick. The other menu actions go straight to aplica.
    connect(aplica394, &QAction::triggered, this, [this] { arataPanouValoare(1, QStringLiteral("Primul nr. declaratia 394")); });
    connect(aplicaCurent, &QAction::triggered, this, [this] { arataPanouValoare(2, QStringLiteral("Nr. curent")); });
    connect(aplicaFirma, &QAction::triggered, this, [this] { aplica(int(RangeAction::CompanyWide)); });
    connect(arhiveaza, &QAction::triggered, this, [this] { aplica(int(RangeAction::Archive)); });
    connect(dezarhiveaza, &QAction::triggered, this, [this] { aplica(int(RangeAction::Unarchive)); });
}

// Rights and the availability of the centraliser are read again at each show, so a change made
// while the window was hidden takes effect when it reappears. The list is filled here and not in
// the constructor.
void TForm303::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    LMDButton3->setEnabled(s_.hasRight(1081));
    LMDButton5->setEnabled(s_.hasRight(557));
    // the centraliser opens only once its window exists
    centralizator->setEnabled(s_.commands().isHandlerAvailable(QStringLiteral("dxBarLargeButton79Click")));
    InterogSeriiNew();
}

// Makes Enter walk through the entry boxes and F1 open the user picker from the user box.
// Returning true consumes the key, so the box never sees it; other keys and events return false
// and are handled as usual.
bool TForm303::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (o == cxButtonEdit1 && key == Qt::Key_F1) {
            AlegeUtilizator();
            return true;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // The order is set by hand for the number boxes: cxTextEdit2 and cxTextEdit4 lead to
        // cxTextEdit3, and that one to the user box. The series and user boxes follow the normal
        // tab order.
        if (o == cxTextEdit2 || o == cxTextEdit4)
            cxTextEdit3->setFocus();
        else if (o == cxTextEdit3)
            cxButtonEdit1->setFocus();
        else
            focusNextChild();
        return true;
    }
    return false;
}

// Refills the grid from the current filter text and option. The fill happens inside the scoped
// read, while the query and its transaction are still in use; the query object ends with the
// lambda.
void TForm303::InterogSeriiNew()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        openSeriesList(q, sort->currentIndex(), dxEdit1->text());
        cxGrid2DBTableView1->fill(q);
    });
}

// Opens the entry panel for a new range. The limits, user and document type are emptied, but the
// series, the first 394 number and both check boxes keep their last values, so several ranges of
// one series can be entered in turn.
void TForm303::LMDButton3Click()
{
    LMDSimplePanel3->show();
    butoane->hide();
    cxTextEdit2->clear();
    cxTextEdit3->clear();
    cxButtonEdit1->clear();
    // Reset together with the user's name, or the next range could be saved with the id of the
    // user picked before.
    idUtilizator_ = 0;
    // An exclusive group won't let its checked button be unchecked, so exclusivity is lifted while
    // all are cleared and restored afterwards.
    tipuri->setExclusive(false);
    for (QAbstractButton* b : tipuri->buttons())
        b->setChecked(false);
    tipuri->setExclusive(true);
    // SalveazaPlajaClick returns at once unless modAdaugare_ is 1.
    SeteazaModAdaugare(1);
    cxTextEdit2->setFocus();
}

// Collects the panel into a SeriesRange and leaves checking and writing to saveSeriesRange. On
// success the list is reloaded and the buttons return; on refusal the panel stays open with its
// contents, and the focus goes to the field named in the result.
void TForm303::SalveazaPlajaClick()
{
    if (modAdaugare_ != 1)
        return;
    SeriesRange r;
    r.seria = cxTextEdit1->text();
    r.dela = cxTextEdit2->text();
    r.pinala = cxTextEdit3->text();
    r.nrDela394 = cxTextEdit4->text();
    // Gives -1 when no document type is checked, which is the state LMDButton3Click leaves behind.
    r.tip = tipuri->checkedId();
    r.plajaLaNivelDeFirma = cxCheckBox1->isChecked();
    r.idUtilizator = idUtilizator_;
    r.utilizator = cxButtonEdit1->text();
    r.declaratia394 = cxCheckBox2->isChecked();
    const SeriesSaveResult res = saveSeriesRange(s_.tg().dgest, rTrans_, wTrans_, s_.messages(), s_.context(), r);
    if (res.saved) {
        SeteazaIdSerie(res.idSerie);
        InterogSeriiNew();
        LMDSimplePanel3->hide();
        butoane->show();
        return;
    }
    switch (res.focus) {
    case SeriesField::Seria: cxTextEdit1->setFocus(); break;
    case SeriesField::Dela: cxTextEdit2->setFocus(); break;
    case SeriesField::Pinala: cxTextEdit3->setFocus(); break;
    case SeriesField::Utilizator: cxButtonEdit1->setFocus(); break;
    case SeriesField::None: break;
    }
}

// Deletes the range of the current row only, even when several rows are selected. The list is
// reloaded only if deleteSeriesRange returns true, so otherwise the grid keeps its rows and
// position.
void TForm303::LMDButton5Click()
{
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0)
        return;
    if (deleteSeriesRange(s_.tg().dgest, rTrans_, wTrans_, s_.messages(),
                          cxGrid2DBTableView1->value(r, QStringLiteral("ID")).toInt()))
        InterogSeriiNew();
}

void TForm303::AlegeUtilizator()
{
    // The picker lives on the stack and exec() blocks until it closes, so its mode must be set
    // before that call.
    TForm172 picker(s_, this);
    picker.SeteazaModAlegere(2);
    picker.exec();
}

// Opens the value panel for one of two uses: mod 1 sets the first 394 number and mod 2 the current
// number. The number box isn't reset, so it still shows the value last entered.
void TForm303::arataPanouValoare(int mod, const QString& eticheta)
{
    SeteazaModAplicare(mod);
    etichetaValoare->setText(eticheta);
    cxTabControl3->show();
    cxCurrencyEdit1->setFocus();
}

void TForm303::AplicaValoareClick()
{
    // Any mode other than 1 counts as the current number, so a third use of the panel would need
    // its own branch here.
    aplica(int(modAplicare_ == 1 ? RangeAction::SetFirst394 : RangeAction::SetCurrent), cxCurrencyEdit1->value());
}

// Applies one action to all selected ranges, then reloads the list. Nothing happens without a
// current row, even if rows are selected. The value matters to the two number actions, and callers
// of the others leave it out.
void TForm303::aplica(int action, int value)
{
    if (cxGrid2DBTableView1->currentRow() < 0)
        return;
    // The keys are gathered first and passed in a single call: with rows of ID 4, 7 and 9
    // selected, applyToRanges gets all three at once. Rows can't be used later, as the reload
    // refills the grid.
    QList<int> ids;
    for (int r : cxGrid2DBTableView1->selectedRows())
        ids << cxGrid2DBTableView1->value(r, QStringLiteral("ID")).toInt();
    // On failure the value panel, if open, stays with its number, so the user can correct it and
    // try again.
    if (!applyToRanges(s_.tg().dgest, wTrans_, s_.messages(), ids, RangeAction(action), value))
        return;
    // Only the number actions close the value panel; archiving a range while it is open leaves it
    // as it was.
    if (action == int(RangeAction::SetFirst394) || action == int(RangeAction::SetCurrent))
        cxTabControl3->hide();
    InterogSeriiNew();
}

} // namespace setup
