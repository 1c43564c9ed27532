#pragma once
// The cash and bank registers, the treasury summaries and the money flow:
// their windows and what the pickers they open write into them.

#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"

namespace treasury {

void registerCashRegisterWindows(shell::CommandRegistry& registry, shell::Services& services);

} // namespace treasury
