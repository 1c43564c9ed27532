#pragma once
// The shell's own windows (the company and month choice) and special commands,
// and the shell routines the main window's show sequence runs.

namespace shell {

class CommandRegistry;
class Services;

void registerWindows(CommandRegistry& registry, Services& services);

} // namespace shell
