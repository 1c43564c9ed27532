#pragma once
// The windows of the mail and SMS settings, the tax authority's token and the
// program update, and their registration with the main window's commands.

#include "shell/data_module.h"
#include "shell/messages.h"
#include "shell/network_settings.h"
#include "shell/working_context.h"

#include <memory>

namespace shell { class CommandRegistry; }

namespace admin {

// What these windows reach: the context, the company database, the message
// windows and the installation's web-service addresses.
struct LegaturiRetea {
    shell::WorkingContext& ctx;
    shell::Tg& tg;
    shell::Mesaje& mesaje;
    shell::NetworkSettings retea;
};

// `legaturi` lives as long as the registry.
void InregistreazaFerestreRetea(shell::CommandRegistry& registry, std::shared_ptr<LegaturiRetea> legaturi);

} // namespace admin
