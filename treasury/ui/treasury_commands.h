#pragma once

namespace shell {
class CommandRegistry;
class Services;
} // namespace shell

namespace treasury {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services);

} // namespace treasury
