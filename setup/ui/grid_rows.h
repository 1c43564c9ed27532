#pragma once
// The rows of a grid that an action takes: removed from an entry grid kept in
// the window until it saves, or the keys an action on the selection writes.

#include <QList>
#include <QString>

namespace platform::ui { class Grid; }

namespace setup {

// The selected rows (the current one when none is selected) leave the grid;
// nothing happens on an empty grid.
void removeSelectedRows(platform::ui::Grid* grid);
// The whole-number `field` of the selected rows (the current one when none is
// selected), in view order; none on an empty grid.
QList<int> selectedIds(const platform::ui::Grid& grid, const QString& field);

} // namespace setup
