#pragma once
// Every area's windows, registered with the command registry at start-up.

namespace shell {
class CommandRegistry;
class Services;
} // namespace shell

namespace app {

void registerAreas(shell::CommandRegistry& registry, shell::Services& services);

} // namespace app
