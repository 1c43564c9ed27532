#pragma once
// What the pickers of other registers write into the item card, by their modes.

namespace shell { class Services; }

namespace catalog {

void InregistreazaPickeriFisa(shell::Services& services);

} // namespace catalog
