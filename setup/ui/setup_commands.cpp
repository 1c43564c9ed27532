#include "setup/ui/setup_commands.h"
#include "setup/ui/account_window.h"
#include "setup/ui/chart_register_window.h"
#include "shell/commands/command_registry.h"

namespace setup {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    registry.add<TForm723>();
    registry.add<TForm603>();
}

} // namespace setup
