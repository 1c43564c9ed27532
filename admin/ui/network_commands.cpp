/*
 * Registers the mail, SMS, token and update windows under their class names, so that a command can
 * open them by name. One template builds the same kind of creator for each class.
 */
#include "admin/ui/network_commands.h"
#include "admin/ui/anaf_token_window.h"
#include "admin/ui/mail_server_window.h"
#include "admin/ui/mail_templates_window.h"
#include "admin/ui/new_mail_window.h"
#include "admin/ui/send_sms_window.h"
#include "admin/ui/sms_gateways_window.h"
#include "admin/ui/sms_register_window.h"
#include "admin/ui/update_prompt_window.h"
#include "shell/command_registry.h"

namespace admin {

namespace {

// Created on first use, freed when closed; the next command creates it again.
template <typename W>
void freedOnClose(shell::CommandRegistry& registry, const std::shared_ptr<LegaturiRetea>& legaturi, const char* name)
{
    // The creator keeps its own copy of the shared pointer, so the object handed to W by reference
    // outlives this call. W must be constructible from *legaturi alone. The name is copied into a
    // QString here.
    registry.registerWindow(QString::fromLatin1(name), {[legaturi]() -> QObject* {
                                                            auto* w = new W(*legaturi);
                                                            w->setAttribute(Qt::WA_DeleteOnClose);
                                                            return w;
                                                        },
                                                        {},
                                                        {}});
}

} // namespace

void InregistreazaFerestreRetea(shell::CommandRegistry& registry, std::shared_ptr<LegaturiRetea> legaturi)
{
    // The string is the key under which the window is looked up, so it has to match the name used
    // by the command that opens it.
    freedOnClose<TForm119>(registry, legaturi, "TForm119");
    freedOnClose<TForm327>(registry, legaturi, "TForm327");
    freedOnClose<TForm126>(registry, legaturi, "TForm126");
    freedOnClose<TForm555>(registry, legaturi, "TForm555");
    freedOnClose<TForm394>(registry, legaturi, "TForm394");
    freedOnClose<TForm27>(registry, legaturi, "TForm27");
    freedOnClose<TForm1046>(registry, legaturi, "TForm1046");
    freedOnClose<TForm539>(registry, legaturi, "TForm539");   // "Actualizare Korvane": modal, new each time
}

} // namespace admin
