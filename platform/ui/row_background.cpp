/*
 * Colours a grid's data rows through a callback that runs whenever a cell's style is set up, so
 * the rule has to be quick.
 */
#include "platform/ui/row_background.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

namespace platform::ui {

RowBackground::RowBackground(Grid* grid, Rule rule) : QStyledItemDelegate(grid), rule_(std::move(rule))
{
    grid->view()->setItemDelegate(this);
}

void RowBackground::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base call comes first because it sets the brush overridden below.
    QStyledItemDelegate::initStyleOption(option, index);
    const int row = index.data(GridModel::DataRowRole).toInt();
    if (row < 0)
        return;   // group rows keep their own look
    const QColor c = rule_(row);
    if (c.isValid())
        option->backgroundBrush = c;
}

} // namespace platform::ui
