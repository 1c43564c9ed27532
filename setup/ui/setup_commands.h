#pragma once
// The accounting setup's windows and the modes it gives the pickers.

namespace shell {
class CommandRegistry;
class Services;
}

namespace setup {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services);

} // namespace setup
