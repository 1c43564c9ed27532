#pragma once
// The payment orders' windows, the picker modes they answer and the opener
// of their register as a picker.

#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"

namespace treasury {

void registerPaymentOrderWindows(shell::CommandRegistry& registry, shell::Services& services);

} // namespace treasury
