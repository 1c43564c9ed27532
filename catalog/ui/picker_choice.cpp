/*
 * Checks that a caller and a focused row exist, looks the mode up, then passes on one row or all
 * selected ones as the mode asks.
 */
#include "catalog/ui/picker_choice.h"
#include "platform/ui/grid.h"
#include "shell/ui/picked_rows.h"

namespace catalog {

bool chooseRows(shell::Services& services, const QString& picker, int mode, const platform::ui::Grid& grid)
{
    if (mode == 0 || grid.currentRow() < 0)
        return false;
    const shell::PickerMode* m = services.pickers().find(picker, mode);
    return m && services.pickers().choose(picker, mode, shell::pickedRows(grid, m->allSelectedRows));
}

} // namespace catalog
