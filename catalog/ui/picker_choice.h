#pragma once
// The choice of this area's pickers: the caller's mode, registered under the
// picker's name in the shell's pickers, gets the focused row of the list, or
// every selected row when the mode takes them all.

#include "shell/commands/services.h"

namespace platform::ui { class Grid; }

namespace catalog {

// True when the mode wrote its rows and the picker should close; false for
// mode 0 (no caller waiting), a mode nobody registered or an empty list.
bool chooseRows(shell::Services& services, const QString& picker, int mode, const platform::ui::Grid& grid);

} // namespace catalog
