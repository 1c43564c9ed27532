#pragma once
// The pivot view of an analysis window: a table of a PivotTable with its totals,
// shown from the rows of a grid model.

#include "platform/ui/pivot_table.h"

#include <QWidget>

class QStandardItemModel;
class QTableView;

namespace platform::ui {

class PivotView : public QWidget {
    Q_OBJECT
public:
    explicit PivotView(QWidget* parent = nullptr);
    // Computes the pivot of the model's kept rows and shows it; `format` displays the cells.
    void show(const GridModel& model, const PivotSetup& setup, const QString& format = QStringLiteral(",0.00"));
    const PivotTable& table() const { return table_; }
    QTableView* view() const { return view_; }
    QStandardItemModel* items() const { return items_; }

private:
    PivotTable table_;
    QTableView* view_;
    QStandardItemModel* items_;
};

} // namespace platform::ui
