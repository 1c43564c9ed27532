#pragma once

namespace shell {
class CommandRegistry;
class Services;
} // namespace shell

namespace catalog {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services);

} // namespace catalog
