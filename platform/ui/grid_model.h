#pragma once
// The arrangement of a grid's rows: the filter row's conditions, the sort, the
// grouping by one or more columns with each group's totals, and the footer's
// totals over every row the filter keeps. As a Qt model it is a tree: group rows
// hold their subgroups or their data rows.

#include "platform/ui/grid_data.h"

#include <QAbstractItemModel>
#include <QHash>
#include <functional>
#include <memory>
#include <vector>

namespace platform::ui {

class GridModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role {
        TypedValueRole = Qt::UserRole + 1,   // the value with its type (null when empty)
        DataRowRole,                         // the data row, -1 on a group row
        GroupLevelRole,                      // a group row's level from 0, -1 on a data row
    };

    struct Group {
        int level = -1;                 // -1: the root
        int column = -1;                // the data column grouped on
        int first = 0, count = 0;       // range of the arranged rows it covers
        int indexInParent = 0;
        Group* parent = nullptr;
        std::vector<std::unique_ptr<Group>> children;
        std::vector<double> totals;     // per data column, for columns with a total
    };

    explicit GridModel(QObject* parent = nullptr);

    GridData& data() { return data_; }
    const GridData& data() const { return data_; }
    // After the rows or columns changed: filter, sort and group again.
    void rebuild();

    // The filter row: one text per column, empty for none.
    void setFilter(int column, const QString& text);
    QString filter(int column) const { return filters_.value(column); }
    void clearFilters();

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    void setGrouping(const QVector<int>& columns);
    const QVector<int>& grouping() const { return grouping_; }
    void groupBy(int column);       // adds a level
    void ungroup(int column);

    // The data rows the filter keeps, in their arranged order.
    const std::vector<int>& arrangedRows() const { return arranged_; }
    const Group& root() const { return *root_; }
    // Footer: the column's total over the arranged rows (0 for a column without one).
    double total(int column) const;
    QString totalText(int column) const;
    QString groupTotalText(const Group& g, int column) const;
    QString groupCaption(const Group& g) const;

    // Every line as the grid shows it with all groups expanded: group rows (with
    // their level) and data rows, in order.
    void forEachLine(const std::function<void(const Group* group, int dataRow, int level)>& visit) const;

    // The column whose cell of a group row carries the group's caption: the view
    // names its first visible column.
    void setLabelColumn(int column);
    int labelColumn() const { return labelColumn_; }

    QModelIndex indexOfDataRow(int dataRow, int column = 0) const;
    int dataRowOf(const QModelIndex& index) const;
    const Group* groupOf(const QModelIndex& index) const;

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A cell of an editable column; the rows keep their places until the next
    // arrangement. A column with an edit of its own hands the typed text to it:
    // the edit writes the row itself and says whether it took the text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    using CellEdit = std::function<bool(int dataRow, const QString& text)>;
    void setCellEdit(int column, CellEdit edit) { cellEdits_.insert(column, std::move(edit)); }
    // After cells of a data row were written through data(): repaint the row and
    // recount the totals, without arranging the rows again.
    void rowChanged(int dataRow);
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void arrangementChanged();

private:
    void arrange();
    void buildGroups(Group& g, int level);
    void addTotals(Group& g) const;
    void addTotalsBelow(Group& g) const;
    void visitGroup(const Group& g, const std::function<void(const Group*, int, int)>& visit) const;

    GridData data_;
    QVector<QString> filters_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    QVector<int> grouping_;
    int labelColumn_ = 0;
    std::vector<int> arranged_;
    std::unique_ptr<Group> root_;
    std::vector<int> rowInArranged_;   // data row -> position in arranged_, -1 when filtered out
    QHash<int, CellEdit> cellEdits_;
};

} // namespace platform::ui
