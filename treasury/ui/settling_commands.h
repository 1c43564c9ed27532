#pragma once
// The windows of payment batches, authorisations, compensations,
// endorsements and remittances, and what their pickers write into them.

#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"

namespace treasury {

void registerSettlingWindows(shell::CommandRegistry& registry, shell::Services& services);

} // namespace treasury
