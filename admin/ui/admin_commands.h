#pragma once
// The administration windows' shared links and their registration with the
// main window's commands.

#include "shell/core/data_module.h"
#include "shell/core/login.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QPointer>
#include <memory>

namespace shell { class CommandRegistry; }
class TfProfileD;
class TfProfileUseri;

namespace admin {

// What every administration window reaches: the context, the users database
// and the message windows; plus the shared references of the profile windows,
// which open each other.
struct LegaturiAdmin {
    shell::WorkingContext& ctx;
    shell::Tg& tg;
    shell::Mesaje& mesaje;
    QPointer<TfProfileD> profileD;
    QPointer<TfProfileUseri> profilCard;

    // The single profile card, created when missing.
    TfProfileUseri* CardProfil();
};

// Registers the windows of users, roles, profiles, operations, access views and
// the operator window. `legaturi` lives as long as the registry.
void InregistreazaFerestreAdministrare(shell::CommandRegistry& registry, std::shared_ptr<LegaturiAdmin> legaturi);

// The login's forced password change (TForm32's hook): shows the operator window
// for the user just identified; true when a new password was saved.
bool SchimbaParolaLaConectare(LegaturiAdmin& legaturi, const shell::DateUtilizator& u);

} // namespace admin
