#pragma once
// Registers the quick-search menu editor with the main window's commands.

#include "admin/ui/admin_commands.h"

#include <memory>

namespace shell { class CommandRegistry; }

namespace admin {

// TForm632: one non-modal instance, freed when it closes. `legaturi` lives as
// long as the registry.
void InregistreazaEditorMeniuRapid(shell::CommandRegistry& registry, std::shared_ptr<LegaturiAdmin> legaturi);

} // namespace admin
