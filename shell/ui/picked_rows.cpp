/*
 * Turns grid rows into records keyed by field name, for the current row or for the whole
 * selection.
 */
#include "shell/ui/picked_rows.h"
#include "platform/ui/grid.h"

namespace shell {

PickedRow pickedRow(const platform::ui::Grid& grid, int dataRow)
{
    PickedRow row;
    const platform::ui::GridData& data = grid.data();
    for (int c = 0; c < data.columnCount(); ++c)
        row.set(data.column(c).field, data.value(dataRow, c));
    return row;
}

QList<PickedRow> pickedRows(const platform::ui::Grid& grid, bool allSelected)
{
    QList<PickedRow> rows;
    // Row numbers from selectedRows and currentRow go straight in as data rows; a negative current
    // row means none and adds nothing.
    if (allSelected) {
        for (int r : grid.selectedRows())
            rows.append(pickedRow(grid, r));
    } else if (grid.currentRow() >= 0) {
        rows.append(pickedRow(grid, grid.currentRow()));
    }
    return rows;
}

} // namespace shell
