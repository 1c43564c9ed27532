/*
 * Lists receptions captured on mobile devices and turns the selected rows into reception lines.
 * InterogareReceptii fills the grid from the filter controls, and ValideazaAlegerea converts each
 * selected row, hands it to the callback given through setTarget and holds it in the database
 * under the operator code. The mode, partner, operator code and target must be set before the
 * window is shown, since the first query runs on showing.
 */
#include "receptions/ui/mobile_receptions_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "receptions/mobile_receptions.h"
#include "receptions/ui/reception_controls.h"
#include "shell/core/error_texts.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/picked_rows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace receptions {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

// The columns after SARJA serve the code more than the reader: rows are converted from the grid's
// cells, and ID identifies the row when it is held or deleted, so none should be dropped as merely
// unused on screen.
QVector<GridColumn> columns()
{
    const auto text = [](const char* f, const char* c, int w = 110) {
        return GridColumn(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Text, w);
    };
    return {text("NRCOMTERTI", "Nr. comanda furnizori"),
            text("IDPROD", "Cod articol").count(QStringLiteral("#")),
            text("DENUMIRE", "Denumire articol", 220),
            text("REVIZIE", "Revizie", 70),
            text("CODBAREEXTERN", "Cod bare furnizor"),
            text("CODBARELOT", "Cod bare lot"),
            text("UM", "U.M.", 50),
            GridColumn(QStringLiteral("CANTITATE"), QStringLiteral("Cantitate"), ValueKind::Number).sum(),
            text("FURNIZOR", "Furnizor", 160),
            text("OPERATOR", "Operator"),
            GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data operarii"), ValueKind::Date, 80),
            GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora operarii"), ValueKind::Time, 60).formatted(QStringLiteral("HH:mm")),
            text("SARJA", "Sarja / Lot producator"),
            GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer).hidden(false),
            GridColumn(QStringLiteral("IDUM"), QStringLiteral("IDUM"), ValueKind::Integer).hidden(false),
            GridColumn(QStringLiteral("IDUMSEC"), QStringLiteral("IDUMSEC"), ValueKind::Integer).hidden(false),
            GridColumn(QStringLiteral("GREUTATE"), QStringLiteral("GREUTATE"), ValueKind::Number).hidden(false),
            text("PRETIMPLICIT", "PRETIMPLICIT").hidden(false),
            text("CTC", "CTC").hidden(false)};
}

} // namespace

TForm848::TForm848(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm848"));
    setWindowTitle(QStringLiteral("Receptii mobile"));
    dxEdit1 = lineEdit(this, "dxEdit1");
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    // The text of the chosen entry is itself passed to the query as the filter option, so the
    // entries must come from this list and not be reworded here.
    cxComboBox1->addItems(mobileFilterOptions());
    cxCheckBox1 = checkBox(this, QStringLiteral("Toti furnizorii"), "cxCheckBox1");
    cxGrid2DBTableView2 = new platform::ui::Grid(this, columns());
    cxGrid2DBTableView2->setObjectName(QStringLiteral("cxGrid2DBTableView2"));
    cxGrid2DBTableView2->setMultiSelect(true);
    cxGrid2DBTableView2->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    // With this policy Qt builds the context menu from the grid's own actions, so no menu code is
    // needed.
    cxGrid2DBTableView2->setContextMenuPolicy(Qt::ActionsContextMenu);
    Stergepozitiileselectate1 =
        menuAction(cxGrid2DBTableView2, QStringLiteral("Sterge pozitiile selectate ..."), "Stergepozitiileselectate1");
    cxButton1 = button(this, QStringLiteral("&Valideaza alegerea"), "cxButton1");
    cxButton2 = button(this, QStringLiteral("&Iesire"), "cxButton2");
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Optiuni filtru"), this));
    top->addWidget(cxComboBox1);
    top->addWidget(new QLabel(QStringLiteral("Filtru ..."), this));
    top->addWidget(dxEdit1, 1);
    top->addWidget(cxCheckBox1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cxButton1);
    bottom->addWidget(cxButton2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(top);
    l->addWidget(cxGrid2DBTableView2, 1);
    l->addLayout(bottom);
    resize(1200, 560);
    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm848::InterogareReceptii);
    connect(cxButton1, &QPushButton::clicked, this, &TForm848::ValideazaAlegerea);
    connect(cxButton2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Stergepozitiileselectate1, &QAction::triggered, this, &TForm848::StergePozitiile);
    // The row index from the signal is ignored, because the choice works on the whole selection.
    connect(cxGrid2DBTableView2, &platform::ui::Grid::rowChosen, this, [this](int) { ValideazaAlegerea(); });
}

// Without a callback ValideazaAlegerea does nothing. The rate is kept for converting each row and
// stays at 1 until it is set here.
void TForm848::setTarget(std::function<void(const ReceptionLine&)> append, double rate)
{
    append_ = std::move(append);
    rate_ = rate;
}

void TForm848::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    InterogareReceptii();
}

// Reads the filter controls afresh on each run, so the query reflects their state at that moment.
// It runs on showing, on each change of the filter text and after a deletion.
void TForm848::InterogareReceptii()
{
    MobileFilter f;
    f.supplier = idPartener_;
    f.allSuppliers = cxCheckBox1->isChecked();
    // The same operator code under which ValideazaAlegerea holds the rows it takes.
    f.windowKey = codOperator_;
    f.option = cxComboBox1->currentText();
    f.text = dxEdit1->text();
    // Ends a transaction left open by a read that failed before reaching its own commit, so that
    // this query starts in a new one.
    if (rTr_.inTransaction())
        rTr_.commit();
    platform::db::Query q(rTr_);
    prepareMobileList(q, f);
    q.execute();
    cxGrid2DBTableView2->fill(q);
    rTr_.commit();
}

// Takes over the selected rows one at a time: convert, append to the caller's lines, then hold in
// the database. Only mode 1 with a target set is served.
void TForm848::ValideazaAlegerea()
{
    if (mod_ != 1 || !append_)
        return;
    for (int r : cxGrid2DBTableView2->selectedRows()) {
        const shell::PickedRow row = shell::pickedRow(*cxGrid2DBTableView2, r);
        // The reception's exchange rate comes from setTarget and the VAT rate from the shell's
        // context; both are applied in the conversion, so the caller receives a finished line.
        append_(lineFromMobile(row, rate_, s_.context().CotaTVALuna));
        if (!shell::ScrieInBaza(wTr_, s_.messages(), QString(),
                                [&] { holdMobileRow(wTr_, row.integer(QStringLiteral("ID")), codOperator_); }))
            return;
    }
    // Reached only when no write failed, so an accepted dialog means that every selected row was
    // both appended and held.
    accept();
}

void TForm848::StergePozitiile()
{
    const QList<int> rows = cxGrid2DBTableView2->selectedRows();
    if (rows.isEmpty())
        return;
    // All the deletions share one write, and the list is reread only if it succeeds. The IDs come
    // from the grid's cells, so the grid must not be refilled while the loop runs.
    if (shell::ScrieInBaza(wTr_, s_.messages(), QString(), [&] {
            for (int r : rows)
                deleteMobileRow(wTr_, cxGrid2DBTableView2->value(r, QStringLiteral("ID")).toInt());
        }))
        InterogareReceptii();
}

} // namespace receptions
