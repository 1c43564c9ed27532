#pragma once
// The administration windows' registration with the main window's commands.

namespace shell {
class CommandRegistry;
class Services;
} // namespace shell

namespace admin {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services);

} // namespace admin
