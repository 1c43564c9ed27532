#pragma once
// The item card and the dictionaries around it: their windows, pickers and the
// modes other registers' pickers write into them.

namespace shell {
class CommandRegistry;
class Services;
}

namespace catalog {

void registerItemCardWindows(shell::CommandRegistry& registry, shell::Services& services);

} // namespace catalog
