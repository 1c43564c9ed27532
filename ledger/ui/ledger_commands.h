#pragma once
// The journal's windows and pickers, registered with the shell.

namespace shell {
class CommandRegistry;
class Services;
} // namespace shell

namespace ledger {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services);

} // namespace ledger
