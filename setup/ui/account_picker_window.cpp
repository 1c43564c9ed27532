/*
 * Shows the chart of accounts as a filtered list and hands the chosen account to whoever asked for
 * it. The selection code in the shared AccountPicker state steers everything: it is set before the
 * window is shown, goes into the list's query and selects the mode that receives the choice. A
 * code without a writer in AccountPicker is looked up among the shell's pickers instead. One
 * window serves all callers of a Services object, so it reloads at each showing.
 */
#include "setup/ui/account_picker_window.h"
#include "shell/ui/picked_rows.h"
#include "setup/chart_lists.h"
#include "setup/month_charts.h"
#include "setup/ui/chart_columns.h"
#include "setup/ui/filter_bar.h"
#include "shell/ui/picker_keys.h"
#include "shell/core/read_scope.h"

#include "platform/ui/grid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace setup {

namespace {

const QString kTitlu = QStringLiteral("Planul de conturi");

QVector<platform::ui::GridColumn> pickerColumns()
{
    QVector<platform::ui::GridColumn> c = chartLeadingColumns();
    c << chartAmountColumns() << chartIdColumn()
      << platform::ui::GridColumn(QStringLiteral("SIMBOLMONEDA"), QStringLiteral("Simbol moneda"),
                                  platform::ui::ValueKind::Text, 60);
    return c;
}

// Kept in the services' state, which makes the window live as long as that state and be shared by
// its callers.
struct PickerInstance {
    std::unique_ptr<TForm33> window;
};

} // namespace

TForm33::TForm33(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm33"));
    setWindowTitle(kTitlu);
    auto* filtru = new FilterBar(this, QStringLiteral("Edit1"), QStringLiteral("Filtru ..."), QStringLiteral("dxPickEdit1"),
                                 QStringLiteral("Optiune filtru"),
                                 {QStringLiteral("Simbol cont"), QStringLiteral("Denumire"), QStringLiteral("Tip")});
    Edit1 = filtru->edit;
    dxPickEdit1 = filtru->option;
    cxButton39 = new QPushButton(QStringLiteral("&Valideaza alegerea"), this);
    cxButton39->setObjectName(QStringLiteral("cxButton39"));
    filtru->row->addWidget(cxButton39);
    cxGrid2DBTableView1 = new platform::ui::Grid(this, pickerColumns());
    cxGrid2DBTableView1->setObjectName(QStringLiteral("cxGrid2DBTableView1"));
    cxGrid2DBTableView1->setMultiSelect(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Iesire"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // Push buttons in a QDialog are auto-default, so without this Enter in the filter box could
    // press one of them.
    BitBtn2->setAutoDefault(false);
    cxButton39->setAutoDefault(false);

    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BitBtn2);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(filtru);
    lay->addWidget(cxGrid2DBTableView1, 1);
    lay->addLayout(jos);
    resize(799, 611);

    shell::installPickerKeys(Edit1, cxGrid2DBTableView1, [this] { ActualizareGest(); }, {Qt::Key_Down, Qt::Key_PageDown},
                      {Qt::Key_Up});
    // Each change of the filter text runs the query again.
    connect(Edit1, &QLineEdit::textChanged, this, &TForm33::InterogarePlanCont);
    connect(cxButton39, &QPushButton::clicked, this, &TForm33::ActualizareGest);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // With code 0 nobody waits for an account, so choosing a row does nothing.
    connect(cxGrid2DBTableView1, &platform::ui::Grid::rowChosen, this, [this] {
        if (s_.state<AccountPicker>().ModAlegerePlanConturi != 0)
            ActualizareGest();
    });
}

void TForm33::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Edit1->setFocus();
    // The code, the working month and the chart may all have changed since this same window was
    // last shown.
    InterogarePlanCont();
}

void TForm33::InterogarePlanCont()
{
    const int code = s_.state<AccountPicker>().ModAlegerePlanConturi;
    platform::db::Database& db = s_.tg().dgest;
    const QString luna = s_.context().sufixLuna();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        // Code 27 is listed without asking for the month's chart. For the other codes a missing
        // month chart gives an empty grid instead of a query on a table that is not there.
        if (code == 27 || monthChartExists(db, rTrans_, luna)) {
            openPickerList(q, luna, code, dxPickEdit1->currentIndex(), Edit1->text());
            cxGrid2DBTableView1->fill(q);
        } else {
            cxGrid2DBTableView1->data().clearRows();
            cxGrid2DBTableView1->refresh();
        }
    });
}

// Takes a data row, as selectedRows() and currentRow() give it, and lets contAles fetch the fields
// it needs by column name.
ContAles TForm33::contulRandului(int dataRow) const
{
    return contAles([&](const QString& field) { return cxGrid2DBTableView1->value(dataRow, field); });
}

void TForm33::ActualizareGest()
{
    const AccountPicker& picker = s_.state<AccountPicker>();
    const AccountPickerMode* mode = picker.moduri.find(picker.ModAlegerePlanConturi);
    if (cxGrid2DBTableView1->model().arrangedRows().empty())
        return;
    // No entry for the code, or an entry without a writer, means the choice may belong to a mode
    // registered with the shell.
    if (!mode || !mode->scrie) {
        alegePentruAltaZona(picker.ModAlegerePlanConturi);
        return;
    }
    // Parents in the selection are skipped without a message and the writer's answer is not looked
    // at; the window closes even when every selected row was a parent.
    if (mode->randuriSelectate) {
        for (int r : cxGrid2DBTableView1->selectedRows()) {
            const ContAles c = contulRandului(r);
            if (!c.esteParinte())
                mode->scrie(c);
        }
        accept();
        return;
    }
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0)
        return;
    const ContAles c = contulRandului(r);
    // Only modes that ask for it refuse a parent; the window then stays open for another choice.
    if (mode->refuzaParinte && c.esteParinte()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Contul ales are analitice"));
        return;
    }
    // The writer has the last word: on false the window stays open.
    if (mode->scrie(c))
        accept();
}

// A code registered by another area through the shell's pickers: the same
// rules, the row handed back with every column of the list.
void TForm33::alegePentruAltaZona(int code)
{
    const shell::PickerMode* mode = s_.pickers().find(QStringLiteral("TForm33"), code);
    if (!mode)
        return;
    if (mode->allSelectedRows) {
        for (int r : cxGrid2DBTableView1->selectedRows())
            if (!contulRandului(r).esteParinte())
                mode->write(shell::pickedRow(*cxGrid2DBTableView1, r));
        accept();
        return;
    }
    const int r = cxGrid2DBTableView1->currentRow();
    if (r < 0)
        return;
    // No flag is consulted here: a single choice of a parent is refused for every code that comes
    // this way.
    if (contulRandului(r).esteParinte()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Contul ales are analitice"));
        return;
    }
    if (mode->write(shell::pickedRow(*cxGrid2DBTableView1, r)))
        accept();
}

TForm33& pickerConturi(shell::Services& services)
{
    PickerInstance& p = services.state<PickerInstance>();
    if (!p.window)
        p.window = std::make_unique<TForm33>(services);
    return *p.window;
}

void alegeCont(shell::Services& services, int code)
{
    // The code must be set before the window is shown, because showEvent loads the list by it.
    services.state<AccountPicker>().ModAlegerePlanConturi = code;
    TForm33& w = pickerConturi(services);
    // A window already on screen would get no new showEvent from exec(), and would keep the list
    // of the previous code.
    w.hide();
    w.exec();
}

} // namespace setup
