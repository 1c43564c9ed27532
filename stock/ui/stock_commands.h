#pragma once
// The stock area's windows, pickers and modes.

namespace shell {
class CommandRegistry;
class Services;
} // namespace shell

namespace stock {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services);

} // namespace stock
