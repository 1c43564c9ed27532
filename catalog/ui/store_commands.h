#pragma once
// The warehouses, locations and small nomenclatures of this area: their
// windows, the pickers they open for other areas and the modes they register
// on other areas' pickers.

namespace shell {
class CommandRegistry;
class Services;
} // namespace shell

namespace catalog {

void registerStoreWindows(shell::CommandRegistry& registry, shell::Services& services);

} // namespace catalog
