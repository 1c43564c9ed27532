/*
 * Presents the rows of data_ as a Qt tree, filtered, sorted and grouped, with totals for each
 * group and for the whole grid. arrange() writes the surviving data rows to arranged_ in display
 * order, and each Group is a contiguous range of that list, split further by its children. A model
 * index carries a pointer to the Group that contains its row, not to the row itself, and the
 * lookups in both directions depend on this. Changes of filter, sort or grouping go through
 * rebuild(), which replaces the tree inside a model reset; cell edits keep the tree and only
 * refresh its totals.
 */
#include "platform/ui/grid_model.h"
#include "platform/ui/sheet_model.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <algorithm>

namespace platform::ui {

// A root group exists from the start, so the lookups need no test for a missing root.
GridModel::GridModel(QObject* parent) : QAbstractItemModel(parent), root_(std::make_unique<Group>()) {}

// Brings the filters, sort and grouping into line with the current columns before arrange() uses
// them as column indexes. The old groups are destroyed on the way, and indexes point to them, so
// this has to happen inside the reset. arrangementChanged follows the reset, when listeners can
// already read the new tree.
void GridModel::rebuild()
{
    beginResetModel();
    filters_.resize(data_.columnCount());
    if (sortColumn_ >= data_.columnCount())
        sortColumn_ = -1;
    grouping_.erase(std::remove_if(grouping_.begin(), grouping_.end(),
                                   [this](int c) { return c < 0 || c >= data_.columnCount(); }),
                    grouping_.end());
    arrange();
    endResetModel();
    emit arrangementChanged();
}

void GridModel::setFilter(int column, const QString& text)
{
    if (column < 0 || column >= data_.columnCount())
        return;
    // The columns may have changed since the last rebuild, so the list is sized before it is
    // indexed.
    filters_.resize(data_.columnCount());
    // The same text again causes no reset, which would cost the view its selection and expanded
    // groups.
    if (filters_[column] == text)
        return;
    filters_[column] = text;
    rebuild();
}

void GridModel::clearFilters()
{
    filters_.fill(QString());
    rebuild();
}

// A negative column means no sort; one past the last column is turned into -1 by rebuild().
void GridModel::sort(int column, Qt::SortOrder order)
{
    sortColumn_ = column;
    sortOrder_ = order;
    rebuild();
}

void GridModel::setGrouping(const QVector<int>& columns)
{
    grouping_ = columns;
    rebuild();
}

void GridModel::groupBy(int column)
{
    if (column < 0 || grouping_.contains(column))
        return;
    grouping_.push_back(column);
    rebuild();
}

void GridModel::ungroup(int column)
{
    grouping_.removeAll(column);
    rebuild();
}

void GridModel::arrange()
{
    const int rows = data_.rowCount();
    arranged_.clear();
    arranged_.reserve(static_cast<size_t>(rows));

    // Points to the cached folded texts instead of copying them. Each column has its own cache, so
    // fetching the next one leaves earlier pointers good as long as no cell is written. Blank
    // filters add no condition, and a row must meet all the others.
    std::vector<std::pair<const std::vector<QString>*, QString>> conditions;
    for (int c = 0; c < filters_.size(); ++c)
        if (!filters_[c].trimmed().isEmpty())
            conditions.emplace_back(&data_.foldedTexts(c), foldForMatch(filters_[c].trimmed()));
    for (int r = 0; r < rows; ++r) {
        bool keep = true;
        for (const auto& [texts, filter] : conditions)
            if (!matchesFilter((*texts)[static_cast<size_t>(r)], filter)) {
                keep = false;
                break;
            }
        if (keep)
            arranged_.push_back(r);
    }

    // groups first (ascending, or the sort's order on a grouped column), then the sort
    std::vector<std::pair<int, bool>> keys;
    // Grouping columns lead in level order, so rows of one group end up side by side, as
    // buildGroups needs. Grouped by 3 and sorted by 5 descending, the keys are (3, ascending), (5,
    // descending); sorted by 3 descending, the only key is (3, descending).
    for (int c : grouping_)
        keys.emplace_back(c, c == sortColumn_ && sortOrder_ == Qt::DescendingOrder);
    if (sortColumn_ >= 0 && !grouping_.contains(sortColumn_))
        keys.emplace_back(sortColumn_, sortOrder_ == Qt::DescendingOrder);
    // Stable, so rows equal on every key keep their data order. Descending turns the whole
    // comparison round, which puts empty cells last.
    if (!keys.empty())
        std::stable_sort(arranged_.begin(), arranged_.end(), [&](int a, int b) {
            for (const auto& [column, descending] : keys) {
                const int d = data_.compare(column, a, b);
                if (d != 0)
                    return descending ? d > 0 : d < 0;
            }
            return false;
        });

    // The inverse of arranged_, with -1 for rows the filters removed: with three rows and
    // arranged_ = [2, 0] it holds [1, -1, 0].
    rowInArranged_.assign(static_cast<size_t>(rows), -1);
    for (size_t i = 0; i < arranged_.size(); ++i)
        rowInArranged_[static_cast<size_t>(arranged_[i])] = static_cast<int>(i);

    root_ = std::make_unique<Group>();
    root_->count = static_cast<int>(arranged_.size());
    buildGroups(*root_, 0);
}

// Cuts the group's range into runs of equal values in this level's column and recurses into each.
// A range starting at 0 with the values A, A, B gives children (first 0, count 2) and (first 2,
// count 1). An empty range gets no children.
void GridModel::buildGroups(Group& g, int level)
{
    addTotals(g);
    if (level >= grouping_.size())
        return;
    const int column = grouping_[level];
    const int end = g.first + g.count;
    for (int i = g.first; i < end;) {
        int j = i + 1;
        while (j < end && data_.compare(column, arranged_[static_cast<size_t>(i)], arranged_[static_cast<size_t>(j)]) == 0)
            ++j;
        // Held by pointer, so its address survives growth of the children list; its own children
        // and the model indexes refer to that address.
        auto child = std::make_unique<Group>();
        child->level = level;
        child->column = column;
        child->first = i;
        child->count = j - i;
        child->indexInParent = static_cast<int>(g.children.size());
        child->parent = &g;
        buildGroups(*child, level + 1);
        g.children.push_back(std::move(child));
        i = j;
    }
}

// Count takes every row of the group, empty cells included, while Sum adds 0 for an empty cell.
// Columns without a total keep 0, so the list can be indexed by column.
void GridModel::addTotals(Group& g) const
{
    g.totals.assign(static_cast<size_t>(data_.columnCount()), 0.0);
    for (int c = 0; c < data_.columnCount(); ++c) {
        const Total t = data_.column(c).total;
        if (t == Total::Count) {
            g.totals[static_cast<size_t>(c)] = g.count;
        } else if (t == Total::Sum) {
            double sum = 0;
            for (int i = g.first; i < g.first + g.count; ++i)
                sum += data_.number(arranged_[static_cast<size_t>(i)], c);
            g.totals[static_cast<size_t>(c)] = sum;
        }
    }
}

// Recomputes the totals in the existing groups, so indexes pointing to them stay valid, unlike
// after rebuild().
void GridModel::addTotalsBelow(Group& g) const
{
    addTotals(g);
    for (auto& child : g.children)
        addTotalsBelow(*child);
}

void GridModel::setLabelColumn(int column)
{
    if (column == labelColumn_)
        return;
    labelColumn_ = column;
    // The label shows only on group rows, so an ungrouped grid has nothing to redraw.
    if (!grouping_.isEmpty()) {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
}

double GridModel::total(int column) const
{
    return column >= 0 && column < static_cast<int>(root_->totals.size()) ? root_->totals[static_cast<size_t>(column)] : 0;
}

QString GridModel::groupTotalText(const Group& g, int column) const
{
    if (column < 0 || column >= data_.columnCount())
        return {};
    const GridColumn& col = data_.column(column);
    const double v = g.totals.empty() ? 0 : g.totals[static_cast<size_t>(column)];
    switch (col.total) {
    case Total::Sum:
        // A sum falls back on the column's own format, a count on "#", since the cell format need
        // not suit a number of rows.
        return formatGridNumber(v, col.totalFormat.isEmpty() ? col.format : col.totalFormat);
    case Total::Count:
        return formatGridNumber(v, col.totalFormat.isEmpty() ? QStringLiteral("#") : col.totalFormat);
    default:
        return {};
    }
}

// The root covers the rows that passed the filters, so the footer follows them and not the whole
// data.
QString GridModel::totalText(int column) const
{
    return groupTotalText(*root_, column);
}

QString GridModel::groupCaption(const Group& g) const
{
    if (g.column < 0 || g.count == 0)
        return {};
    // The group's first row stands for all, as their values compare equal; where spellings differ
    // but sort alike, the first one is shown. A caption reads like "City: Cluj (12)".
    const int first = arranged_[static_cast<size_t>(g.first)];
    const GridColumn& col = data_.column(g.column);
    QString value = data_.displayText(first, g.column);
    if (col.kind == ValueKind::Boolean)
        value = data_.number(first, g.column) != 0 ? QStringLiteral("Da") : QStringLiteral("Nu");
    return QStringLiteral("%1: %2 (%3)").arg(col.caption, value).arg(g.count);
}

// Walks depth first, each group before its contents, as in a fully expanded view. A group is
// passed with data row -1, a data row with a null group and a level one deeper than its group.
void GridModel::visitGroup(const Group& g, const std::function<void(const Group*, int, int)>& visit) const
{
    if (g.children.empty()) {
        for (int i = g.first; i < g.first + g.count; ++i)
            visit(nullptr, arranged_[static_cast<size_t>(i)], g.level + 1);
        return;
    }
    for (const auto& child : g.children) {
        visit(child.get(), -1, child->level);
        visitGroup(*child, visit);
    }
}

void GridModel::forEachLine(const std::function<void(const Group*, int, int)>& visit) const
{
    visitGroup(*root_, visit);
}

// Gives an invalid index for a row that is filtered out or was added after the last arrangement.
QModelIndex GridModel::indexOfDataRow(int dataRow, int column) const
{
    if (dataRow < 0 || dataRow >= static_cast<int>(rowInArranged_.size()))
        return {};
    const int pos = rowInArranged_[static_cast<size_t>(dataRow)];
    if (pos < 0)
        return {};
    const Group* node = root_.get();
    while (!node->children.empty()) {
        // Finds the first child that starts after pos; the one before it contains pos, because the
        // children cover the parent's range without gaps. With children starting at 0, 2 and 5,
        // pos 3 lands in the one at 2, as its row 1.
        const auto it = std::upper_bound(node->children.begin(), node->children.end(), pos,
                                         [](int p, const std::unique_ptr<Group>& g) { return p < g->first; });
        node = std::prev(it)->get();
    }
    return createIndex(pos - node->first, column, const_cast<Group*>(node));
}

// The index points to the containing group, so it stands for a group row only if that group has
// children; otherwise it is a data row, which dataRowOf handles.
const GridModel::Group* GridModel::groupOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    const auto* node = static_cast<const Group*>(index.internalPointer());
    if (node->children.empty() || index.row() >= static_cast<int>(node->children.size()))
        return nullptr;
    return node->children[static_cast<size_t>(index.row())].get();
}

int GridModel::dataRowOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return -1;
    const auto* node = static_cast<const Group*>(index.internalPointer());
    if (!node->children.empty() || index.row() >= node->count)
        return -1;
    return arranged_[static_cast<size_t>(node->first + index.row())];
}

QModelIndex GridModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= data_.columnCount())
        return {};
    const Group* node = root_.get();
    if (parent.isValid()) {
        node = groupOf(parent);
        if (!node)
            return {};
    }
    const int count = node->children.empty() ? node->count : static_cast<int>(node->children.size());
    if (row >= count)
        return {};
    return createIndex(row, column, const_cast<Group*>(node));
}

QModelIndex GridModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    const auto* node = static_cast<const Group*>(child.internalPointer());
    if (node == root_.get() || !node->parent)
        return {};
    // The containing group is itself a row of its parent, so the new index carries the parent's
    // pointer and the group's place there.
    return createIndex(node->indexInParent, 0, node->parent);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    const Group* node = root_.get();
    if (parent.isValid()) {
        // Only column 0 has children, as Qt's tree models expect.
        if (parent.column() != 0)
            return 0;
        node = groupOf(parent);
        if (!node)
            return 0;
    }
    return node->children.empty() ? node->count : static_cast<int>(node->children.size());
}

int GridModel::columnCount(const QModelIndex&) const
{
    return data_.columnCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = index.column();
    if (const Group* g = groupOf(index)) {
        switch (role) {
        case Qt::DisplayRole:
            // The label column shows the caption, so a total on that column does not appear in
            // group rows.
            return column == labelColumn_ ? groupCaption(*g) : groupTotalText(*g, column);
        case Qt::FontRole: {
            QFont f;
            f.setBold(true);
            return f;
        }
        case Qt::TextAlignmentRole:
            return column == labelColumn_ ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                               : QVariant(data_.column(column).alignment());
        case DataRowRole:
            // Group rows answer -1 here and data rows answer -1 for GroupLevelRole, so either role
            // tells the two apart.
            return -1;
        case GroupLevelRole:
            return g->level;
        default:
            return {};
        }
    }
    const int row = dataRowOf(index);
    if (row < 0)
        return {};
    const GridColumn& col = data_.column(column);
    switch (role) {
    case Qt::DisplayRole:
        // Ticks are drawn through CheckStateRole and pictures through DecorationRole, so neither
        // gives text.
        if (col.kind == ValueKind::Boolean || col.kind == ValueKind::Picture)
            return {};
        return data_.displayText(row, column);
    case Qt::CheckStateRole:
        if (col.kind != ValueKind::Boolean)
            return {};
        // An empty tick reads as 0 and so appears unchecked.
        return data_.number(row, column) != 0 ? Qt::Checked : Qt::Unchecked;
    case Qt::EditRole:
        return col.editable && col.kind != ValueKind::Boolean ? QVariant(data_.displayText(row, column)) : QVariant();
    case Qt::DecorationRole: {
        if (col.kind != ValueKind::Picture || data_.isNull(row, column))
            return {};
        // Decoded and scaled on each request; bytes that are not a readable image give no
        // decoration.
        const QImage image = QImage::fromData(data_.value(row, column).toByteArray());
        return image.isNull() ? QVariant() : QVariant(QPixmap::fromImage(image.scaledToHeight(16, Qt::SmoothTransformation)));
    }
    case Qt::TextAlignmentRole:
        return QVariant(col.alignment());
    case TypedValueRole:
        return data_.value(row, column);
    case DataRowRole:
        return row;
    case GroupLevelRole:
        return -1;
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= data_.columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return data_.column(section).caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!groupOf(index)) {
        // Only data rows get this flag and the editing flags; group rows can be selected but not
        // edited.
        f |= Qt::ItemNeverHasChildren;
        const GridColumn& col = data_.column(index.column());
        if (col.editable)
            f |= col.kind == ValueKind::Boolean ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    }
    return f;
}

// Neither path calls rebuild(), so the edited row keeps its place even if the new value would
// sort, group or filter differently. Group rows are refused because dataRowOf gives -1 for them.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int row = dataRowOf(index);
    if (row < 0 || !data_.column(index.column()).editable)
        return false;
    // A column with its own edit function hands text edits to it, and false from it refuses the
    // edit. The whole row is then refreshed, since the function may have changed other cells.
    // Ticks arrive under another role and take the path below.
    if (const auto edit = cellEdits_.constFind(index.column()); edit != cellEdits_.constEnd() && role == Qt::EditRole) {
        if (!(*edit)(row, value.toString()))
            return false;
        rowChanged(row);
        return true;
    }
    const QVariant v = editedCellValue(data_.column(index.column()).kind, value, role);
    if (!v.isValid())
        return false;
    data_.setValue(row, index.column(), v);
    emit dataChanged(index, index);
    // An edit cannot change a count of rows, so only a summed column needs its totals refreshed.
    if (data_.column(index.column()).total == Total::Sum) {
        // group rows and the footer show the new sums
        addTotalsBelow(*root_);
        emit layoutAboutToBeChanged();
        emit layoutChanged();
        emit arrangementChanged();
    }
    return true;
}

void GridModel::rowChanged(int dataRow)
{
    const QModelIndex first = indexOfDataRow(dataRow, 0);
    // A filtered-out row is not shown and is in no total, so there is nothing to refresh.
    if (!first.isValid())
        return;
    emit dataChanged(first, first.siblingAtColumn(data_.columnCount() - 1));
    addTotalsBelow(*root_);
    // No group or row has moved, so persistent indexes need no update; the signals make views
    // redraw the group rows.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    emit arrangementChanged();
}

} // namespace platform::ui
