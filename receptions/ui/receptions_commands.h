/*
 * Declares the entry point that hooks the reception windows into the shell.
 */
#pragma once

namespace shell { class CommandRegistry; class Services; }

namespace receptions {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services);

} // namespace receptions
