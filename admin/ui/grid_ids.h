#pragma once
// The administration registers keep each row's key in a hidden "ID" column of
// their grid; commands act on the current or the selected rows by that key.
// The cards' grids show a list the card keeps, row i being item i.

#include "platform/ui/grid_column.h"

#include <QList>

namespace platform::ui { class Grid; }

namespace admin {

// The hidden key column; not offered by the column chooser.
platform::ui::GridColumn ColoanaId();

// Id of the current row; -1 when none.
int IdCurent(const platform::ui::Grid& grila);
// Ids of the selected rows in their order on screen (the current row when nothing is selected).
QList<int> IdSelectate(const platform::ui::Grid& grila);
// Makes the row with this id current; false when it is not shown.
bool Pozitioneaza(platform::ui::Grid& grila, int id);

// The selected rows of a grid showing a kept list, last first: removed in this
// order, the items still to remove keep their places.
QList<int> RanduriDeSters(const platform::ui::Grid& grila);

} // namespace admin
