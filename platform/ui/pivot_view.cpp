/*
 * Runs computePivot() and lays the result out as a read-only table of text items: row keys first,
 * then the cells, then the row totals, with a totals line last. table_ is kept, so table() gives
 * the unformatted numbers behind the cells. Both date from the last show() call; later model
 * changes need another one.
 */
#include "platform/ui/pivot_view.h"

#include <QFont>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace platform::ui {

PivotView::PivotView(QWidget* parent) : QWidget(parent), view_(new QTableView(this)), items_(new QStandardItemModel(this))
{
    view_->setModel(items_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(view_);
}

// Hides QWidget::show() for callers holding a PivotView, and does not itself make the widget
// visible.
void PivotView::show(const GridModel& model, const PivotSetup& setup, const QString& format)
{
    table_ = computePivot(model, setup);
    // Also drops the headers, whose number changes with the pivot: two row fields and three column
    // keys make 2 + 3 + 1 = 6.
    items_->clear();
    QStringList headers;
    for (int f : setup.rowFields)
        headers << model.data().column(f).caption;
    headers << table_.columnKeys << QStringLiteral("Total");
    items_->setHorizontalHeaderLabels(headers);
    QFont bold;
    bold.setBold(true);
    const auto number = [&](double v, bool total) {
        auto* it = new QStandardItem(formatGridNumber(v, format));
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (total)
            it->setFont(bold);
        return it;
    };
    for (int r = 0; r < table_.rowKeys.size(); ++r) {
        QList<QStandardItem*> line;
        for (const QString& k : table_.rowKeys[r])
            line << new QStandardItem(k);
        for (double v : table_.cells[r])
            line << number(v, false);
        line << number(table_.rowTotals[r], true);
        items_->appendRow(line);
    }
    QList<QStandardItem*> totals;
    // One cell per row field, so that the column totals line up under their columns.
    for (int f = 0; f < setup.rowFields.size(); ++f) {
        auto* it = new QStandardItem(f == 0 ? QStringLiteral("Total") : QString());
        it->setFont(bold);
        totals << it;
    }
    for (double v : table_.columnTotals)
        totals << number(v, true);
    totals << number(table_.grandTotal, true);
    items_->appendRow(totals);
}

} // namespace platform::ui
