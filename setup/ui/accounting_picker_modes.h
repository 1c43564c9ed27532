#pragma once
// What a choice writes into the accounting windows of this area: the codes of
// the chart-of-accounts picker and the modes this area gives the pickers of
// other areas (note types, warehouses, items, partners, management accounts,
// classifications, cost centres, bank accounts) and the operator picker.

namespace shell { class Services; }

namespace setup {

void registerAccountingPickerModes(shell::Services& services);

} // namespace setup
