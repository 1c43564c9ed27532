/*
 * Declares the one call that registers the sales windows and choices.
 */
#pragma once

namespace shell { class CommandRegistry; class Services; }

namespace sales {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services);

} // namespace sales
