/*
 * Works on a grid's selected rows, either removing them or collecting a field.
 */
#include "setup/ui/grid_rows.h"

#include "platform/ui/grid.h"

#include <algorithm>

namespace setup {

void removeSelectedRows(platform::ui::Grid* grid)
{
    if (grid->currentRow() < 0)
        return;
    QList<int> rows = grid->selectedRows();
    // Highest first: removing row 2 before row 5 would shift row 5 to 4 and delete the wrong one.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows)
        grid->data().removeRow(r);
    grid->refresh();
}

QList<int> selectedIds(const platform::ui::Grid& grid, const QString& field)
{
    QList<int> ids;
    if (grid.currentRow() < 0)
        return ids;
    for (int r : grid.selectedRows())
        ids << grid.value(r, field).toInt();
    return ids;
}

} // namespace setup
