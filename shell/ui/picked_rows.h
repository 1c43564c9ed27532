#pragma once
// A picker's grid rows as the rows a choice hands back (every column, shown or hidden).

#include "shell/commands/pickers.h"

namespace platform::ui {
class Grid;
}

namespace shell {

PickedRow pickedRow(const platform::ui::Grid& grid, int dataRow);
// The current row alone, or every selected row; empty when the grid has none.
QList<PickedRow> pickedRows(const platform::ui::Grid& grid, bool allSelected);

} // namespace shell
