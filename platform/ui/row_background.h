#pragma once
// A grid's rows painted by a rule over their values: the rule gets the data
// row and answers a background colour, or an invalid colour for the default.

#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

namespace platform::ui {

class Grid;

class RowBackground : public QStyledItemDelegate {
public:
    using Rule = std::function<QColor(int dataRow)>;
    // Installs itself as the grid's delegate.
    RowBackground(Grid* grid, Rule rule);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Rule rule_;
};

} // namespace platform::ui
