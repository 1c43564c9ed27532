#pragma once
// Registration of the new-month window with the main window's commands.

#include "admin/ui/admin_commands.h"

namespace shell { class AlegereSocietate; class CommandRegistry; }

namespace admin {

void InregistreazaLunaNoua(shell::CommandRegistry& registry, std::shared_ptr<LegaturiAdmin> legaturi,
                           shell::AlegereSocietate& alegere);

} // namespace admin
