// The register's supplier item discounts: the tab of the focused partner's
// discounts, the floating editor that adds or changes them (items from the
// item picker, modes 62 and 63) and the value panel that fills many lines.

#include "catalog/supplier_discounts.h"
#include "platform/ui/floating_panel.h"
#include "catalog/ui/partner_register_columns.h"
#include "catalog/ui/partner_register_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Parteneri");
// The order matches the three header labels set in addDiscountCommands; a column moved here has to
// move there too.
enum Col { ColCod, ColDenumire, ColDiscount };

// Without the editable flag a double click on the cell starts no text editor, which leaves it free
// for the handler that opens the item picker.
QTableWidgetItem* readOnly(const QString& text)
{
    auto* i = new QTableWidgetItem(text);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

} // namespace

// Builds the tab, the editor panel and the value panel and wires them together. It needs
// gridFisiere already on cxPageControl1 and meniuAplica_ already created, since the tab and the
// menu entry are placed relative to what those hold.
void TForm68::addDiscountCommands()
{
    gridDiscount = new platform::ui::Grid(this, discountColumns());
    gridDiscount->setObjectName(QStringLiteral("gridDiscount"));
    gridDiscount->setMultiSelect(true);
    // before the files, as the tabs go
    cxPageControl1->insertTab(cxPageControl1->indexOf(gridFisiere), gridDiscount, QStringLiteral("Discount furnizor pe produse"));
    auto* modifica = new QAction(QStringLiteral("Modifica discount"), this);
    auto* sterge = new QAction(QStringLiteral("Sterge discount"), this);
    // With ActionsContextMenu Qt builds the right-click menu from the widget's own actions, so
    // adding the actions is all the menu needs.
    gridDiscount->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    gridDiscount->view()->addActions({modifica, sterge});
    connect(modifica, &QAction::triggered, this, &TForm68::ModificaDiscountClick);
    connect(sterge, &QAction::triggered, this, &TForm68::StergeDiscountClick);

    panouDiscount = new FloatingPanel(this, QStringLiteral("panouDiscount"));
    baraDiscount = new QWidget(panouDiscount);
    auto* bara = new QHBoxLayout(baraDiscount);
    bara->setContentsMargins(0, 0, 0, 0);
    auto* adauga = new QToolButton(baraDiscount);
    adauga->setObjectName(QStringLiteral("adaugaArticole"));
    adauga->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    adauga->setToolTip(QStringLiteral("Adauga articole"));
    auto* elimina = new QToolButton(baraDiscount);
    elimina->setObjectName(QStringLiteral("eliminaLinii"));
    elimina->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    elimina->setToolTip(QStringLiteral("Sterge pozitiile selectate"));
    bara->addWidget(adauga);
    bara->addWidget(elimina);
    bara->addStretch();
    liniiDiscount_ = new QTableWidget(0, 3, panouDiscount);
    liniiDiscount_->setObjectName(QStringLiteral("liniiDiscount"));
    liniiDiscount_->setHorizontalHeaderLabels(
        {QStringLiteral("Cod articol"), QStringLiteral("Denumire articol"), QStringLiteral("Discount")});
    liniiDiscount_->horizontalHeader()->setSectionResizeMode(ColDenumire, QHeaderView::Stretch);
    liniiDiscount_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liniiDiscount_->setMinimumSize(520, 220);
    auto* selectate = new QAction(QStringLiteral("Aplica discount (pozitii selectate)"), this);
    auto* toate = new QAction(QStringLiteral("Aplica discount (toate pozitiile)"), this);
    liniiDiscount_->setContextMenuPolicy(Qt::ActionsContextMenu);
    liniiDiscount_->addActions({selectate, toate});
    panouDiscount->body()->addWidget(baraDiscount);
    panouDiscount->body()->addWidget(liniiDiscount_, 1);
    connect(panouDiscount->addButton("salveazaDiscount", QStringLiteral("&Salveaza")), &QPushButton::clicked, this,
            &TForm68::SalveazaDiscountClick);
    panouDiscount->addExitButton("iesireDiscount");

    panouValoareDiscount = new FloatingPanel(this, QStringLiteral("panouValoareDiscount"));
    valoareDiscount = new QDoubleSpinBox(panouValoareDiscount);
    valoareDiscount->setObjectName(QStringLiteral("valoareDiscount"));
    valoareDiscount->setDecimals(4);
    valoareDiscount->setRange(-100, 100);
    valoareDiscount->setSuffix(QStringLiteral(" %"));
    panouValoareDiscount->body()->addWidget(new QLabel(QStringLiteral("Discount"), panouValoareDiscount));
    panouValoareDiscount->body()->addWidget(valoareDiscount);
    connect(panouValoareDiscount->addButton("aplicaValoare", QStringLiteral("&Aplica")), &QPushButton::clicked, this,
            &TForm68::AplicaValoareDiscountClick);
    panouValoareDiscount->addExitButton("iesireValoare");

    connect(adauga, &QToolButton::clicked, this, [this] { openItemPickerForDiscount(62, 0); });
    connect(elimina, &QToolButton::clicked, this, [this] {
        QList<int> randuri;
        for (const QModelIndex& i : liniiDiscount_->selectionModel()->selectedRows())
            randuri << i.row();
        // Rows go from the highest index down. With rows 1 and 3 picked, removing 1 first would
        // shift 3 to 2 and the second removal would hit the wrong line.
        std::sort(randuri.rbegin(), randuri.rend());
        for (int r : randuri)
            liniiDiscount_->removeRow(r);
    });
    // the item cells' button: a double click, only while adding
    connect(liniiDiscount_, &QTableWidget::cellDoubleClicked, this, [this](int, int col) {
        // Mode -1 is the change of existing discounts, where the item of a line must stay as it
        // is. Otherwise the code cell opens the picker searching by column 0 and the name cell by
        // column 1, while the discount cell keeps its ordinary editing.
        if (modEditareDiscount_ != -1 && col != ColDiscount)
            openItemPickerForDiscount(63, col == ColCod ? 0 : 1);
    });
    // Both menu entries share this step: it records the scope, 1 for the selected lines and 2 for
    // all of them, which AplicaValoareDiscountClick reads once the value is confirmed. An empty
    // table opens nothing, as there would be no line to fill.
    auto scope = [this](int m) {
        if (liniiDiscount_->rowCount() == 0)
            return;
        SeteazaModAplicareDiscount(m);
        panouValoareDiscount->showCentred();
    };
    connect(selectate, &QAction::triggered, this, [scope] { scope(1); });
    connect(toate, &QAction::triggered, this, [scope] { scope(2); });

    auto* aplica = new QAction(QStringLiteral("Aplica discount produse pe partener"), this);
    // value(0) gives null when the menu has no actions, and insertAction then appends, so the
    // entry comes first either way.
    meniuAplica_->insertAction(meniuAplica_->actions().value(0), aplica);
    connect(aplica, &QAction::triggered, this, &TForm68::AplicaDiscount1Click);
}

// The search column is set with an empty text before the picker opens, so no earlier search text
// is passed along.
void TForm68::openItemPickerForDiscount(int mode, int column)
{
    s_.pickers().setSearch(QStringLiteral("TForm67"), shell::PickerSearch{column, {}});
    s_.pickers().open(QStringLiteral("TForm67"), mode);
}

// The grid is emptied before anything else, so a negative partner id or a failed read leaves it
// blank instead of showing the previous partner's discounts.
void TForm68::InterogDiscount()
{
    const int id = focusedPartner();
    gridDiscount->data().clearRows();
    gridDiscount->refresh();
    if (id < 0)
        return;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select d.IDPROD, p.DENUMIRE, d.DISCOUNT, d.ID, d.IDPARTENER from DISCOUNTPROD d "
                                "join PRODUSE p on p.IDPROD = d.IDPROD where d.IDPARTENER = :P"));
        q.set("P", id);
        q.open();
        gridDiscount->fill(q);
    });
}

// Opens the editor for adding. The partner is fixed now, because the save writes to the id kept
// here and not to whichever partner has the focus by then. Mode 0 and the visible toolbar let
// lines be added, removed and given another item.
void TForm68::AplicaDiscount1Click()
{
    if (cxGridDBTableView2->model().arrangedRows().empty())
        return;
    SeteazaIdPartenerDiscount(focusedPartner());
    SeteazaModEditareDiscount(0);
    baraDiscount->show();
    panouDiscount->showCentred();
}

// Opens the same editor on the discounts selected in the tab. The toolbar is hidden and mode -1
// blocks the item picker, so only the values can change. The partner id comes from the discount
// row itself.
void TForm68::ModificaDiscountClick()
{
    if (cxGridDBTableView2->model().arrangedRows().empty() || gridDiscount->currentRow() < 0)
        return;
    SeteazaModEditareDiscount(-1);
    baraDiscount->hide();
    // AdaugaLinieDiscount only appends, so lines left from an earlier use have to go first.
    liniiDiscount_->setRowCount(0);
    SeteazaIdPartenerDiscount(gridDiscount->currentValue(QStringLiteral("IDPARTENER")).toInt());
    for (int r : gridDiscount->selectedRows()) {
        AdaugaLinieDiscount(gridDiscount->value(r, QStringLiteral("IDPROD")).toString(),
                            gridDiscount->value(r, QStringLiteral("DENUMIRE")).toString());
        // The line just appended is the last one and holds the starting 0, which the stored
        // discount now replaces.
        liniiDiscount_->item(liniiDiscount_->rowCount() - 1, ColDiscount)
            ->setText(QString::number(gridDiscount->value(r, QStringLiteral("DISCOUNT")).toDouble()));
    }
    panouDiscount->showCentred();
}

// Creates an item in all three cells, which is what lets the other methods call item() on code and
// name without a null check. Only the discount cell can be typed in.
void TForm68::AdaugaLinieDiscount(const QString& idProd, const QString& denumire)
{
    const int r = liniiDiscount_->rowCount();
    liniiDiscount_->insertRow(r);
    liniiDiscount_->setItem(r, ColCod, readOnly(idProd));
    liniiDiscount_->setItem(r, ColDenumire, readOnly(denumire));
    liniiDiscount_->setItem(r, ColDiscount, new QTableWidgetItem(QStringLiteral("0")));
}

// Swaps the item of the current line and leaves its discount alone; with no current line nothing
// happens.
void TForm68::SeteazaArticolDiscount(const QString& idProd, const QString& denumire)
{
    const int r = liniiDiscount_->currentRow();
    if (r < 0)
        return;
    liniiDiscount_->item(r, ColCod)->setText(idProd);
    liniiDiscount_->item(r, ColDenumire)->setText(denumire);
}

// Returns one entry per table row, in table order. A discount that is empty or not a number stays
// nullopt and its line is still returned, so the code that saves can tell it from a real 0.
QList<DiscountLine> TForm68::liniiDiscount() const
{
    QList<DiscountLine> out;
    for (int r = 0; r < liniiDiscount_->rowCount(); ++r) {
        DiscountLine l{liniiDiscount_->item(r, ColCod)->text(), liniiDiscount_->item(r, ColDenumire)->text(), std::nullopt};
        const QString v = liniiDiscount_->item(r, ColDiscount) ? liniiDiscount_->item(r, ColDiscount)->text().trimmed() : QString();
        bool ok = false;
        const double d = QString(v).replace(u',', u'.').toDouble(&ok);
        if (ok)
            l.discount = d;
        out << l;
    }
    return out;
}

// Writes the spin box value into the lines of the recorded scope. A refused value keeps the panel
// open with the focus back in the box, and no line changes.
void TForm68::AplicaValoareDiscountClick()
{
    const double v = valoareDiscount->value();
    if (!discountAccepted(v)) {
        s_.messages().eroare(kTitlu, QStringLiteral("Introduceti discount-ul!"));
        valoareDiscount->setFocus();
        return;
    }
    QList<int> randuri;
    // Selected lines are found through their cells, so one selected cell is enough. A line with
    // two selected cells appears twice in the indexes, hence the check that keeps each row once.
    if (modAplicareDiscount_ == 1) {
        for (const QModelIndex& i : liniiDiscount_->selectionModel()->selectedIndexes())
            if (!randuri.contains(i.row()))
                randuri << i.row();
    } else {
        for (int r = 0; r < liniiDiscount_->rowCount(); ++r)
            randuri << r;
    }
    // QString::number keeps six significant digits, just enough for the box's range and four
    // decimals: 12.3456 is written in full.
    for (int r : randuri)
        liniiDiscount_->item(r, ColDiscount)->setText(QString::number(v));
    panouValoareDiscount->hide();
}

// The lines are read once, before the write. If the write fails the panel stays open with
// everything typed; after success it closes and the partner query runs again.
void TForm68::SalveazaDiscountClick()
{
    const QList<DiscountLine> linii = liniiDiscount();
    if (linii.isEmpty()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Selectati produsele pentru care aplicati discount!"));
        return;
    }
    if (!shell::ScrieInBaza(wTrans_, s_.messages(), kTitlu,
                            [&] { SalveazaDiscounturi(wTrans_, idPartenerDiscount_, linii); }))
        return;
    panouDiscount->hide();
    InterogarePartener();
}

// Deletes by the ID of each discount row, not by product. The ids are collected before the write,
// and the tab is read again whether or not the write succeeded, so it shows what the database
// holds.
void TForm68::StergeDiscountClick()
{
    if (cxGridDBTableView2->model().arrangedRows().empty())
        return;
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg discounturile selectate?"), 1))
        return;
    QList<int> ids;
    for (int r : gridDiscount->selectedRows())
        ids << gridDiscount->value(r, QStringLiteral("ID")).toInt();
    shell::ScrieInBaza(wTrans_, s_.messages(), kTitlu, [&] { StergeDiscounturi(wTrans_, ids); });
    InterogDiscount();
}

} // namespace catalog
