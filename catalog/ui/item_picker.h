#pragma once
// The item register as the picker of other areas: registered as "TForm67" in
// the shell's pickers. Every open makes a new register of its own (shown
// modally, freed after), so the ribbon's register and any picker already open
// keep their own modes; the caller's search (PickerSearch: 0 "Cod articol",
// 1 "Denumire", 2 "STAS/Cod intern" and the typed text) is applied first.

#include "shell/commands/services.h"

namespace catalog {

void registerItemPicker(shell::Services& services);

} // namespace catalog
