/*
 * Turns what a grid or a plain item view shows into the columns, lines and footer of a report.
 * gridReport asks the GridModel for its lines, so group captions, totals and typed values are at
 * hand. itemViewReport and tableViewReport share fromView, which knows the model only through the
 * generic item interface and walks it recursively. Both paths fix the visible columns first and
 * fill every line in that same order, so cell i belongs to report column i.
 */
#include "platform/ui/grid_print.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace platform::ui {
namespace {

// Goes by visual position and maps each one to its logical index, so a moved column comes out
// where the user sees it. With three columns shown as 2, 0, 1 and column 0 hidden, the result is
// 2, 1.
QVector<int> shownColumns(const QHeaderView* header)
{
    QVector<int> columns;
    for (int v = 0; v < header->count(); ++v)
        if (!header->isSectionHidden(header->logicalIndex(v)))
            columns << header->logicalIndex(v);
    return columns;
}

QVector<platform::report::GridReportColumn> reportColumns(const QAbstractItemModel& model, const QHeaderView* header,
                                              const QVector<int>& columns)
{
    QVector<platform::report::GridReportColumn> out;
    for (int c : columns) {
        // The first top-level row decides for the whole column. On an empty model the index is
        // invalid, so the variant is too and the column falls back to left.
        const QVariant align = model.index(0, c).data(Qt::TextAlignmentRole);
        out.push_back({model.headerData(c, Qt::Horizontal).toString(), double(header->sectionSize(c)),
                       align.isValid() ? align.toInt() : int(Qt::AlignLeft)});
    }
    return out;
}

// A cell as printed: its text, or a tick column's "X".
QString cellText(const QModelIndex& i)
{
    // A valid check state wins over the cell's text; unchecked and partially checked both print as
    // empty.
    const QVariant check = i.data(Qt::CheckStateRole);
    if (check.isValid())
        return check.toInt() == Qt::Checked ? QStringLiteral("X") : QString();
    return i.data(Qt::DisplayRole).toString();
}

std::unique_ptr<platform::report::GridReport> fromView(const QAbstractItemModel& model, const QHeaderView* header,
                                           platform::report::GridReportSetup setup)
{
    const QVector<int> columns = shownColumns(header);
    QVector<platform::report::GridReportLine> lines;
    const std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int level) {
        for (int r = 0; r < model.rowCount(parent); ++r) {
            platform::report::GridReportLine line;
            line.level = level;
            for (int c : columns)
                line.cells << cellText(model.index(r, c, parent));
            lines << line;
            // Children hang on column 0 of their parent row. The parent's line is appended before
            // descending, and the walk asks the model rather than the view, so collapsed branches
            // are printed too.
            walk(model.index(r, 0, parent), level + 1);
        }
    };
    walk(QModelIndex(), 0);
    return std::make_unique<platform::report::GridReport>(reportColumns(model, header, columns), lines, QStringList(),
                                              std::move(setup));
}

} // namespace

std::unique_ptr<platform::report::GridReport> gridReport(const Grid& grid, platform::report::GridReportSetup setup)
{
    const GridModel& model = grid.model();
    const GridData& d = model.data();
    const QVector<int> columns = grid.visibleColumns();
    QVector<platform::report::GridReportColumn> reportCols;
    for (int c : columns)
        reportCols.push_back({d.column(c).caption, double(grid.view()->header()->sectionSize(c)),
                              int(d.column(c).alignment())});
    QVector<platform::report::GridReportLine> lines;
    lines.reserve(static_cast<qsizetype>(model.arrangedRows().size()));
    // g is null on a data row, and row is read only then. On a group line the first visible column
    // carries the caption, so that column's group total is not printed.
    model.forEachLine([&](const GridModel::Group* g, int row, int level) {
        platform::report::GridReportLine line;
        line.level = level;
        line.group = g != nullptr;
        for (int i = 0; i < columns.size(); ++i) {
            const int c = columns[i];
            if (g)
                line.cells << (i == 0 ? model.groupCaption(*g) : model.groupTotalText(*g, c));
            else if (d.column(c).kind == ValueKind::Boolean)
                line.cells << (d.number(row, c) != 0 ? QStringLiteral("X") : QString());
            else
                line.cells << d.displayText(row, c);
        }
        lines << line;
    });
    QStringList footer;
    for (int c : columns)
        footer << model.totalText(c);
    // Replaces any empty text the caller put in the setup, and has to happen before the setup is
    // moved away.
    setup.emptyText = grid.view()->emptyText();
    return std::make_unique<platform::report::GridReport>(reportCols, lines, footer, std::move(setup));
}

std::unique_ptr<platform::report::GridReport> itemViewReport(const QTreeView& view, platform::report::GridReportSetup setup)
{
    return fromView(*view.model(), view.header(), std::move(setup));
}

std::unique_ptr<platform::report::GridReport> tableViewReport(const QTableView& view, platform::report::GridReportSetup setup)
{
    return fromView(*view.model(), view.horizontalHeader(), std::move(setup));
}

} // namespace platform::ui
