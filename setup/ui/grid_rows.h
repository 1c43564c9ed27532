#pragma once
// Rows of an entry grid kept in the window until it saves.

namespace platform::ui { class Grid; }

namespace setup {

// The selected rows (the current one when none is selected) leave the grid;
// nothing happens on an empty grid.
void removeSelectedRows(platform::ui::Grid* grid);

} // namespace setup
