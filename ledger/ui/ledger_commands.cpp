#include "ledger/ui/ledger_commands.h"
#include "shell/commands/command_registry.h"

namespace ledger {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    (void)registry;
    (void)services;
}

} // namespace ledger
