/*
 * Lists the document numbers given out from the series and runs bulk actions on them from the
 * grid's context menu. Cancelling, revalidating and freeing share one path: collect the selected
 * ids, ask, apply, reload and return to the same place in the list. Giving numbers to another
 * operator goes through a panel under the grid, where the operator is picked first and the
 * selection is read at Save. The reconciling and date-copying actions take no selection. Each
 * action that goes ahead ends with a fresh read, so the grid shows what the database holds.
 */
#include "setup/ui/number_centraliser_window.h"
#include "setup/number_centraliser.h"
#include "setup/ui/button_edit.h"
#include "setup/ui/filter_bar.h"
#include "setup/ui/grid_commands.h"
#include "setup/ui/grid_rows.h"
#include "setup/ui/named_control.h"
#include "setup/ui/register_grid.h"
#include "setup/ui/operator_picker_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace setup {

namespace {

const QString kTitlu = QStringLiteral("Centralizator serii documente");
const QString kIntrebare = QStringLiteral("Centralizator serii");

// ID_SERIE and ID are different columns: the bulk actions identify a number by ID, which
// selectate() reads by name, so that column must remain even though it means little to the user.
QVector<platform::ui::GridColumn> columns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    return {
        GridColumn(QStringLiteral("ID_SERIE"), QStringLiteral("Cod unic plaja"), ValueKind::Integer, 70),
        GridColumn(QStringLiteral("UTILIZATOR"), QStringLiteral("Serie alocata pentru utilizatorul"), ValueKind::Text, 160)
            .count(QStringLiteral("#")),
        GridColumn(QStringLiteral("SERIE"), QStringLiteral("Seria"), ValueKind::Text, 60).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("NRSERIE"), QStringLiteral("Nr."), ValueKind::Text, 80),
        GridColumn(QStringLiteral("DATADOC"), QStringLiteral("Data document"), ValueKind::Date, 85),
        GridColumn(QStringLiteral("TIPDOCUMENTEMIS"), QStringLiteral("Document emis"), ValueKind::Text, 120),
        GridColumn(QStringLiteral("TIPDOCUMENT"), QStringLiteral("Document"), ValueKind::Text, 110),
        GridColumn(QStringLiteral("ALOCATA"), QStringLiteral("Alocata"), ValueKind::Boolean, 60),
        GridColumn(QStringLiteral("ANULATA"), QStringLiteral("Anulata"), ValueKind::Boolean, 60),
        GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 120),
        GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 80),
        GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op."), ValueKind::Time, 70),
        GridColumn(QStringLiteral("PARTENER"), QStringLiteral("Partener"), ValueKind::Text, 160),
        GridColumn(QStringLiteral("DELA"), QStringLiteral("Plaja de la"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("PINALA"), QStringLiteral("Plaja pina la"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("RESPONSABIL"), QStringLiteral("Utilizator plaja"), ValueKind::Text, 140),
        GridColumn(QStringLiteral("ID"), QStringLiteral("Id"), ValueKind::Integer, 40).hidden(false),
    };
}

} // namespace

TForm391::TForm391(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm391"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    // The position of an option is what InterogareSerii passes to openGeneratedNumbers, so these
    // texts cannot be reordered on their own. "Nr. document" is 0 and "Partener" is 3.
    auto* filtru = new FilterBar(this, QStringLiteral("dxEdit3"), QStringLiteral("Filtru ..."), QStringLiteral("cxComboBox1"),
                                 QStringLiteral("Optiune filtru"),
                                 {QStringLiteral("Nr. document"), QStringLiteral("Seria"), QStringLiteral("Utilizator"),
                                  QStringLiteral("Partener"), QStringLiteral("Document")});
    dxEdit3 = filtru->edit;
    cxComboBox1 = filtru->option;
    cxGrid2DBTableView1 = registerGrid(this, "cxGrid2DBTableView1", columns());

    cxTabControl3 = new QWidget(this);
    cxTabControl3->setObjectName(QStringLiteral("cxTabControl3"));
    auto* be = new ButtonEdit(cxTabControl3, QStringLiteral("cxButtonEdit1"), [this] { alegeOperator(); }, true);
    cxButtonEdit1 = be->edit;
    // Read-only, so an operator's name cannot be typed in without an id behind it; the button
    // opens the picker instead.
    cxButtonEdit1->setReadOnly(true);
    alegeUtilizator = be->button;
    salveazaRealocare = named<QPushButton>(cxTabControl3, nullptr, "&Salveaza");
    renunta = named<QPushButton>(cxTabControl3, nullptr, "&Renunta");
    auto* pl = new QHBoxLayout(cxTabControl3);
    pl->addWidget(new QLabel(QStringLiteral("Seriile se aloca pentru "), cxTabControl3));
    pl->addWidget(be, 1);
    pl->addWidget(salveazaRealocare);
    pl->addWidget(renunta);
    cxTabControl3->hide();

    iesire = named<QPushButton>(this, nullptr, "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(filtru);
    lay->addWidget(cxGrid2DBTableView1, 1);
    lay->addWidget(cxTabControl3);
    lay->addLayout(jos);
    resize(1200, 620);

    // Adding the action to the grid is what puts it in the menu: under Qt::ActionsContextMenu the
    // widget's own actions form the context menu, in the order they were added.
    const auto action = [this](const char* caption) {
        auto* a = new QAction(QString::fromUtf8(caption), this);
        cxGrid2DBTableView1->addAction(a);
        return a;
    };
    cxGrid2DBTableView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    exportExcel = action("Export in Excel");
    testeazaFacturi = action("Testeaza facturi alocate ...");
    testeazaAvize = action("Testeaza avize de insotire alocate ...");
    dataAvize = action("Aplica data aviz de insotire");
    dataFacturi = action("Aplica data factura ...");
    anuleaza = action("Anuleaza documentele selectate ..");
    realocaAnulate = action("Realoca seriile anulate ...");
    realocaUtilizator = action("Realoca seriile altui utilizator ...");
    reinitializeaza = action("Reinitializeaza seria si nr. documentului ...");

    // The list is queried again at each change of the filter text, so typing "123" runs three
    // reads.
    connect(dxEdit3, &QLineEdit::textChanged, this, &TForm391::InterogareSerii);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(salveazaRealocare, &QPushButton::clicked, this, &TForm391::salveazaRealocarea);
    connect(renunta, &QPushButton::clicked, cxTabControl3, &QWidget::hide);
    connect(exportExcel, &QAction::triggered, this, [this] {
        exportGrid(s_, this, *cxGrid2DBTableView1, QStringLiteral("Serii documente"), QStringLiteral("Serii documente"));
    });
    connect(testeazaFacturi, &QAction::triggered, this, &TForm391::testeazaFacturiAlocate);
    connect(testeazaAvize, &QAction::triggered, this, &TForm391::testeazaAvizeAlocate);
    connect(dataAvize, &QAction::triggered, this, &TForm391::aplicaDataAvize);
    connect(dataFacturi, &QAction::triggered, this, &TForm391::aplicaDataFacturi);
    connect(anuleaza, &QAction::triggered, this, &TForm391::anuleazaSelectate);
    connect(realocaAnulate, &QAction::triggered, this, &TForm391::realocaSeriileAnulate);
    // Just opens the panel. The rows may still be selected or changed afterwards, because
    // salveazaRealocarea reads the selection when Save is pressed.
    connect(realocaUtilizator, &QAction::triggered, cxTabControl3, &QWidget::show);
    connect(reinitializeaza, &QAction::triggered, this, &TForm391::reinitializeazaSelectate);
}

void TForm391::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The rights are looked up at each showing, not once in the constructor, so the three actions
    // follow the rights held at that moment.
    anuleaza->setEnabled(s_.hasRight(558));
    realocaAnulate->setEnabled(s_.hasRight(559));
    testeazaFacturi->setEnabled(s_.hasRight(560));
    // 0 is the value salveazaRealocarea takes for no operator chosen, so a choice from an earlier
    // showing is not carried over.
    SeteazaIdUtilizator(0);
    InterogareSerii();
}

void TForm391::InterogareSerii()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        openGeneratedNumbers(q, cxComboBox1->currentIndex(), dxEdit3->text());
        cxGrid2DBTableView1->fill(q);
    });
}

QList<int> TForm391::selectate() const
{
    return selectedIds(*cxGrid2DBTableView1, QStringLiteral("ID"));
}

// The argument is a place in the displayed order, not a data row: if the displayed order is data
// rows 7, 2, 5, place 1 leads to data row 2. After the reload that place may hold another
// document. A place past the end moves nothing.
void TForm391::reincarcaPeRand(int rand)
{
    InterogareSerii();
    // Taken after the reload, because the order from before it no longer describes the rows now in
    // the grid.
    const auto& rows = cxGrid2DBTableView1->model().arrangedRows();
    if (rand >= 0 && rand < static_cast<int>(rows.size()))
        cxGrid2DBTableView1->positionOnRow(rows[static_cast<size_t>(rand)]);
}

// Common path of the three actions on selected numbers. An empty selection ends it without a
// question or a message.
void TForm391::peSelectate(int action, const QString& intrebare)
{
    const QList<int> ids = selectate();
    if (ids.isEmpty() || !s_.messages().confirma(kIntrebare, intrebare))
        return;
    const auto& rows = cxGrid2DBTableView1->model().arrangedRows();
    // The place is worked out before the action, while the current row is still in the grid. If
    // the current row is not among those displayed, find gives the end, so the place equals the
    // row count: with 12 rows it is 12, which reincarcaPeRand ignores if 12 rows come back.
    const int rand = static_cast<int>(std::find(rows.begin(), rows.end(), cxGrid2DBTableView1->currentRow()) - rows.begin());
    // The reload follows whatever the outcome, so the grid shows the stored state after a failure
    // too.
    applyToNumbers(wTrans_, s_.messages(), s_.context(), NumberAction(action), ids);
    reincarcaPeRand(rand);
}

void TForm391::anuleazaSelectate()
{
    // The action travels as an int and peSelectate turns it back into a NumberAction, so the value
    // passed must be one of that enumeration's.
    peSelectate(int(NumberAction::Cancel), QStringLiteral("Sigur anulez documentele selectate ??? "));
}

void TForm391::realocaSeriileAnulate()
{
    peSelectate(int(NumberAction::Revalidate), QStringLiteral("Sigur realoc documentele selectate ??? "));
}

void TForm391::reinitializeazaSelectate()
{
    peSelectate(int(NumberAction::Free), QStringLiteral("Sigur reinitializez documentele alocate ??? "));
}

void TForm391::alegeOperator()
{
    // The picker lives on the stack and exec() holds until it closes. Nothing is read from it
    // afterwards, so a choice has to reach this window while the picker is still open.
    TForm172 picker(s_, this);
    picker.SeteazaModAlegere(7);
    picker.exec();
}

void TForm391::salveazaRealocarea()
{
    // The ids are gathered before the questions, so the set that is confirmed is the set that is
    // written. With no rows selected the method ends quietly; with no operator it says so and
    // leaves the panel open.
    const QList<int> ids = selectate();
    if (ids.isEmpty())
        return;
    if (idUtilizator_ == 0) {
        s_.messages().eroare(QStringLiteral("Serii documente"), QStringLiteral("Selectati utilizatorul !!!"));
        return;
    }
    if (!s_.messages().confirma(kIntrebare, QStringLiteral("Sigur realoc documentele selectate ??? ")))
        return;
    // The operator's id and displayed name are handed over together. The panel closes on success
    // and stays open on failure for another try, while the grid is reloaded in both cases.
    if (reallocateNumbers(wTrans_, s_.messages(), ids, idUtilizator_, cxButtonEdit1->text()))
        cxTabControl3->hide();
    InterogareSerii();
}

void TForm391::testeazaFacturiAlocate()
{
    // Works without looking at the selection; the context is passed along and the grid is read
    // again afterwards to show any changes.
    reconcileInvoices(wTrans_, s_.messages(), s_.context());
    InterogareSerii();
}

void TForm391::testeazaAvizeAlocate()
{
    reconcileNotes(wTrans_, s_.messages(), s_.context());
    InterogareSerii();
}

void TForm391::aplicaDataAvize()
{
    // The callback lets waiting events run whenever copyNoteDates calls it, so the window can
    // repaint during the copy. Clicks and keys are handled then as well, not just painting.
    copyNoteDates(wTrans_, s_.messages(), [] { QApplication::processEvents(); });
    InterogareSerii();
}

void TForm391::aplicaDataFacturi()
{
    // Waiting events, such as the repaint after the menu closes, are handled once before the copy
    // starts, as copyInvoiceDates is given no callback to do so on the way.
    QApplication::processEvents();
    copyInvoiceDates(wTrans_, s_.messages());
    InterogareSerii();
}

} // namespace setup
