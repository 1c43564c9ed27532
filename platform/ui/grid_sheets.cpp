/*
 * Presents a grid or an item model as rows that are fetched by index. GridSheet keeps a reference
 * to its model and reads the cells on request, so the model must outlive the sheet; with grouping
 * it also records the order of lines, with pointers to the model's groups, and the model must not
 * be arranged again while the sheet is in use. ItemModelSheet copies its texts in the constructor
 * and doesn't need the model afterwards.
 */
#include "platform/ui/grid_sheets.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTreeView>

namespace platform::ui {
namespace {

// Decimals a display format always shows ("#,0.00" -> 2); -1 when they vary.
int fixedDecimals(const QString& format)
{
    // Only the section before the first semicolon counts: "#,0.00;-#,0.00" gives 2, "#,0" gives 0,
    // and "0.0#" gives -1 because its last decimal is optional.
    const QString first = format.section(u';', 0, 0);
    const qsizetype point = first.indexOf(u'.');
    if (first.isEmpty())
        return -1;
    if (point < 0)
        return 0;
    int zeros = 0;
    for (qsizetype i = point + 1; i < first.size(); ++i) {
        if (first[i] == u'#')
            return -1;
        if (first[i] == u'0')
            ++zeros;
    }
    return zeros;
}

// Turns screen widths into sheet widths: a column of 140 pixels becomes 20.
constexpr double kPixelsPerCharacter = 7;

} // namespace

files::CellKind cellKindOf(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Integer:
        return files::CellKind::Integer;
    case ValueKind::Number:
        return files::CellKind::Number;
    case ValueKind::Date:
        return files::CellKind::Date;
    case ValueKind::DateTime:
        return files::CellKind::DateTime;
    case ValueKind::Time:
        return files::CellKind::Time;
    case ValueKind::Boolean:
        return files::CellKind::Boolean;
    default:
        return files::CellKind::Text;
    }
}

GridSheet::GridSheet(const GridModel& model, QVector<int> columns, QVector<int> widths)
    : model_(model), dataColumns_(std::move(columns))
{
    for (int i = 0; i < dataColumns_.size(); ++i) {
        const GridColumn& c = model.data().column(dataColumns_[i]);
        files::SheetColumn s;
        s.caption = c.caption;
        s.kind = cellKindOf(c.kind);
        // widths goes by position in dataColumns_, not by data column; a missing entry falls back
        // to the column's own width.
        s.width = widths.value(i, c.width) / kPixelsPerCharacter;
        s.decimals = c.kind == ValueKind::Number ? fixedDecimals(c.format) : -1;
        columns_.push_back(s);
    }
    // Without grouping lines_ stays empty and rows come straight from arrangedRows. rowCount and
    // row test the same condition again, so the grouping must stay as it was here.
    if (!model.grouping().isEmpty())
        model.forEachLine([this](const GridModel::Group* g, int row, int) { lines_.emplace_back(g, row); });
}

// The widths are collected in the order of visibleColumns, so that position i means the same
// column in both lists.
GridSheet::GridSheet(const Grid& grid) : GridSheet(grid.model(), grid.visibleColumns(), [&grid] {
    QVector<int> widths;
    for (int c : grid.visibleColumns())
        widths << grid.view()->header()->sectionSize(c);
    return widths;
}())
{
}

qint64 GridSheet::rowCount() const
{
    return model_.grouping().isEmpty() ? static_cast<qint64>(model_.arrangedRows().size())
                                       : static_cast<qint64>(lines_.size());
}

// The index must lie from 0 to rowCount() - 1; it is used without a range check.
void GridSheet::row(qint64 index, files::SheetRow& out) const
{
    const GridData& d = model_.data();
    out.cells.resize(dataColumns_.size());
    if (model_.grouping().isEmpty()) {
        const int r = model_.arrangedRows()[static_cast<size_t>(index)];
        for (int i = 0; i < dataColumns_.size(); ++i)
            out.cells[i] = d.value(r, dataColumns_[i]);
        return;
    }
    const auto& [group, r] = lines_[static_cast<size_t>(index)];
    if (group) {
        for (int i = 0; i < dataColumns_.size(); ++i) {
            const int c = dataColumns_[i];
            // Totals go out as numbers, not as formatted text. They are indexed by data column c,
            // while the cells are indexed by position i.
            out.cells[i] = i == 0 ? QVariant(model_.groupCaption(*group))
                           : d.column(c).total != Total::None ? QVariant(group->totals[static_cast<size_t>(c)])
                                                              : QVariant();
        }
        out.outlineLevel = group->level;
        out.emphasised = true;
        return;
    }
    for (int i = 0; i < dataColumns_.size(); ++i)
        out.cells[i] = d.value(r, dataColumns_[i]);
    // Data rows sit one level below the innermost group: with two grouping columns the groups have
    // levels 0 and 1 and the data rows 2.
    out.outlineLevel = static_cast<int>(model_.grouping().size());
}

ItemModelSheet::ItemModelSheet(const QAbstractItemModel& model, QVector<int> columns)
{
    // An empty list means every top-level column of the model.
    if (columns.isEmpty())
        for (int c = 0; c < model.columnCount(); ++c)
            columns << c;
    for (int c : columns)
        columns_.push_back({model.headerData(c, Qt::Horizontal).toString(), files::CellKind::Text});
    const std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int level) {
        for (int r = 0; r < model.rowCount(parent); ++r) {
            files::SheetRow row;
            for (int c : columns)
                row.cells << model.index(r, c, parent).data(Qt::DisplayRole);
            // Deeper rows share level 7, so a row at depth 9 goes out as 7.
            row.outlineLevel = qMin(level, 7);
            rows_.push_back(row);
            walk(model.index(r, 0, parent), level + 1);
        }
    };
    walk(QModelIndex(), 0);
}

} // namespace platform::ui
