#pragma once
// Grids and item views as sheets for the spreadsheet export: the visible columns
// in their order on screen, every row the filter keeps, groups expanded (group
// rows bold, with their totals and outline levels).

#include "platform/files/sheet_export.h"
#include "platform/ui/grid_model.h"

#include <vector>

class QAbstractItemModel;

namespace platform::ui {

class Grid;

class GridSheet : public files::SheetSource {
public:
    GridSheet(const GridModel& model, QVector<int> columns, QVector<int> widths = {});
    explicit GridSheet(const Grid& grid);

    QVector<files::SheetColumn> columns() const override { return columns_; }
    qint64 rowCount() const override;
    void row(qint64 index, files::SheetRow& out) const override;

private:
    const GridModel& model_;
    QVector<int> dataColumns_;
    QVector<files::SheetColumn> columns_;
    // with grouping: every line in order (group, or -1 and the data row)
    std::vector<std::pair<const GridModel::Group*, int>> lines_;
};

// A table or tree of a plain item model (a tree's children one outline level
// below their parent), its display texts as cells.
class ItemModelSheet : public files::SheetSource {
public:
    explicit ItemModelSheet(const QAbstractItemModel& model, QVector<int> columns = {});

    QVector<files::SheetColumn> columns() const override { return columns_; }
    qint64 rowCount() const override { return static_cast<qint64>(rows_.size()); }
    void row(qint64 index, files::SheetRow& out) const override { out = rows_[static_cast<size_t>(index)]; }

private:
    QVector<files::SheetColumn> columns_;
    std::vector<files::SheetRow> rows_;
};

files::CellKind cellKindOf(ValueKind kind);

} // namespace platform::ui
