/*
 * Provides a table whose cells are addressed by row and column name. The column descriptions in
 * coloane_ supply position, heading, visibility and default value, and coloana translates a name
 * for the reading and writing methods. inainte_ follows the current cell's value, so that an
 * accepted edit can be reported with what was there before.
 */
#include "catalog/ui/card_grid.h"

#include <QHeaderView>
#include <algorithm>

namespace catalog {

// The base class is initialised before the members, so the size is read before the list is moved.
GrilaFisa::GrilaFisa(const QString& nume, QList<ColoanaGrila> coloane, QWidget* parent)
    : QTableWidget(0, static_cast<int>(coloane.size()), parent), coloane_(std::move(coloane))
{
    setObjectName(nume);
    QStringList titluri;
    for (const ColoanaGrila& c : coloane_)
        titluri << c.titlu;
    setHorizontalHeaderLabels(titluri);
    for (int i = 0; i < coloane_.size(); ++i)
        setColumnHidden(i, coloane_[i].ascunsa);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setStretchLastSection(true);
    potrivesteColoane();
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
        QTableWidgetItem* it = (r >= 0 && c >= 0) ? item(r, c) : nullptr;
        inainte_ = it ? it->data(Qt::EditRole) : QVariant();
    });
    // The item already holds the new value here, so the old one comes from inainte_. That is
    // renewed before the signal: edits from 5 to 7 to 9 report 5, then 7.
    connect(this, &QTableWidget::cellChanged, this, [this](int r, int c) {
        const QVariant vechi = inainte_;
        QTableWidgetItem* it = item(r, c);
        inainte_ = it ? it->data(Qt::EditRole) : QVariant();
        emit celulaAcceptata(r, coloane_[c].nume, vechi);
    });
}

void GrilaFisa::potrivesteColoane()
{
    QHeaderView* h = horizontalHeader();
    for (int i = 0; i < columnCount(); ++i)
        if (!isColumnHidden(i))
            setColumnWidth(i, std::max(h->sectionSizeHint(i), 70));
}

// Ignores case; -1 means there is no such column.
int GrilaFisa::coloana(const QString& nume) const
{
    for (int i = 0; i < coloane_.size(); ++i)
        if (coloane_[i].nume.compare(nume, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// An unknown column or an empty cell finds no item and gives an invalid QVariant.
QVariant GrilaFisa::valoare(int rand, const QString& col) const
{
    const QTableWidgetItem* it = item(rand, coloana(col));
    return it ? it->data(Qt::EditRole) : QVariant();
}

void GrilaFisa::seteaza(int rand, const QString& col, const QVariant& v)
{
    const int c = coloana(col);
    if (c < 0 || rand < 0)
        return;
    // Items are created on first write, and that is when a read-only column loses its editable
    // flag.
    QTableWidgetItem* it = item(rand, c);
    if (!it) {
        it = new QTableWidgetItem;
        if (coloane_[c].doarCitire)
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        setItem(rand, c, it);
    }
    it->setData(Qt::EditRole, v);
    // With signals blocked the cellChanged handler does not run, so the remembered value is
    // updated here.
    if (rand == currentRow() && c == currentColumn())
        inainte_ = v;
}

int GrilaFisa::adaugaRand()
{
    // The row count before inserting is the new row's index.
    const int r = rowCount();
    faraSemnal([&] {
        insertRow(r);
        for (const ColoanaGrila& c : coloane_)
            seteaza(r, c.nume, c.implicit);
    });
    return r;
}

int GrilaFisa::randCurent() const
{
    return currentRow();
}

QList<int> GrilaFisa::randuriSelectate() const
{
    QList<int> out;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        out << i.row();
    // The selection model promises no order.
    std::sort(out.begin(), out.end());
    return out;
}

void GrilaFisa::stergeRanduri(const QList<int>& randuri)
{
    QList<int> r = randuri;
    // Removal goes from the bottom up: for rows 1 and 3, taking 1 first would turn 3 into 2.
    std::sort(r.begin(), r.end(), std::greater<>());
    faraSemnal([&] {
        for (int i : r)
            removeRow(i);
    });
}

} // namespace catalog
