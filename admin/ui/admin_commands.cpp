/*
 * Makes the administration windows available to the main program and lends two of this area's
 * functions to the rest of it. registerWindows adds each window type to the command registry and
 * starts the version check. It then stores two callbacks in the shared services, one for sending
 * SMS and one for the password change at login. Both callbacks hold services by reference, so
 * services must outlive any call to them.
 */
#include "admin/ui/admin_commands.h"
#include "admin/ui/access_paths_window.h"
#include "admin/ui/anaf_token_window.h"
#include "admin/ui/access_views_window.h"
#include "admin/ui/companies_window.h"
#include "admin/ui/data_transfer_window.h"
#include "admin/ui/generators_window.h"
#include "admin/ui/log_viewer_window.h"
#include "admin/ui/query_window.h"
#include "admin/ui/structure_script_window.h"
#include "admin/ui/mail_server_window.h"
#include "admin/ui/mail_templates_window.h"
#include "admin/ui/new_mail_window.h"
#include "admin/ui/company_data_window.h"
#include "admin/ui/company_rights_window.h"
#include "admin/ui/new_company_window.h"
#include "admin/ui/new_month_window.h"
#include "admin/ui/operations_window.h"
#include "admin/ui/operator_window.h"
#include "admin/ui/profile_card_window.h"
#include "admin/ui/profiles_window.h"
#include "admin/ui/quick_menu_editor_window.h"
#include "admin/ui/roles_window.h"
#include "admin/ui/send_sms_window.h"
#include "admin/ui/sms_gateways_window.h"
#include "admin/ui/sms_register_window.h"
#include "admin/ui/update_check_timer.h"
#include "admin/ui/update_prompt_window.h"
#include "admin/ui/users_window.h"
#include "admin/sms_sending.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/network_access.h"
#include "shell/commands/sms_sender.h"

#include <QLineEdit>

namespace admin {

namespace {

// The login's forced password change: the operator window for the user just
// identified; true when a new password was saved.
bool schimbaParolaLaConectare(shell::Services& services, const shell::DateUtilizator& u)
{
    // The window lives on the stack and exec blocks, so the login waits here until the user closes
    // it. Name and username are filled in beforehand, which leaves only the passwords to type.
    TForm70 f(services);
    f.Edit2->setText(u.numePren.trimmed());
    f.dxEdit1->setText(u.username.trimmed());
    // the stored password cannot be read back: the user types the current one again
    f.dxMaskEdit1->setFocus();
    f.exec();
    // The result of exec is ignored. What counts is the context's flag after the window has
    // closed, so closing it in any manner reports whatever that flag then says.
    return services.context().Autentificat;
}

} // namespace

// A window type that is not added here cannot be opened through the registry, so a new
// administration window needs its own line below.
void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    registry.add<TfUtilizatoriD>();
    registry.add<TForm10>();
    registry.add<TForm284>();
    registry.add<TForm760>();
    registry.add<TForm806>();
    registry.add<TForm827>();
    registry.add<TfRoluriD>();
    registry.add<TfProfileD>();
    registry.add<TfProfileUseri>();
    registry.add<TForm341>();
    registry.add<TForm402>();
    registry.add<TForm753>();
    registry.add<TForm70>();
    registry.add<TForm632>();
    registry.add<TForm437>();
    registry.add<TForm444>();
    registry.add<TForm54>();
    registry.add<TForm42>();
    registry.add<TForm38>();
    // mail, SMS, the tax authority's token and the program update
    registry.add<TForm119>();
    registry.add<TForm327>();
    registry.add<TForm126>();
    registry.add<TForm555>();
    registry.add<TForm394>();
    registry.add<TForm27>();
    registry.add<TForm1046>();
    registry.add<TForm539>();
    PornesteVerificareaVersiunii(services);

    // the SMS of the other areas' windows go through the gateways kept here
    services.state<shell::TrimitereSms>().trimite = [&services](platform::db::Transaction& wTrans,
                                                                 const shell::CerereSmsPartener& c) {
        // The message is sent within the caller's write transaction, wTrans, but on this area's
        // database. CerereSms is filled by position, so its members must keep this order. The
        // user's name and the certificate file are looked up at each send and not at registration,
        // so a later login or settings change is picked up.
        return TrimiteSMS(services.tg().dgest, wTrans,
                          CerereSms{c.utilizator, c.parola, c.mesaj, c.catre, c.deLa, c.gateway, c.referinta, c.tip},
                          services.context().NumePrenumeUtilizator, shell::networkSettings(services).caFile);
    };

    // The callback passes the login's user on and returns its answer unchanged.
    services.setPasswordChange([&services](const shell::DateUtilizator& u) {
        return schimbaParolaLaConectare(services, u);
    });
}

} // namespace admin
