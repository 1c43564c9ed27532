#pragma once
// What the pickers of other areas write into the open reception window in its
// modes: the supplier, the warehouse, the item and the stock account of a line,
// its location and state, and the return lines the chosen lots give.

namespace shell { class Services; }

namespace receptions {

void registerReceptionPickerModes(shell::Services& services);

} // namespace receptions
