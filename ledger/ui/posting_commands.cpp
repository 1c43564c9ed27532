/*
 * Enters the windows for templates, month-end work and provisions in the command registry by type,
 * one add call per window, then passes the services to four functions that do the remaining
 * registrations. A window gets its place by its class being the template argument, so its header
 * has to be included above.
 */
#include "ledger/ui/posting_commands.h"

#include "ledger/ui/cash_z_window.h"
#include "ledger/ui/month_end_exchange_window.h"
#include "ledger/ui/month_end_k_window.h"
#include "ledger/ui/month_end_run_window.h"
#include "ledger/ui/note_template_editor_window.h"
#include "ledger/ui/note_template_note_window.h"
#include "ledger/ui/note_template_register_window.h"
#include "ledger/ui/note_template_windows.h"
#include "ledger/ui/posting_template_editor_window.h"
#include "ledger/ui/posting_template_register_window.h"
#include "ledger/ui/provision_entry_window.h"
#include "ledger/ui/provision_registers_window.h"
#include "ledger/ui/vat_on_collection_window.h"
#include "shell/commands/command_registry.h"

namespace ledger {

void inregistreazaSabloaneleSiInchiderile(shell::CommandRegistry& registry, shell::Services& services)
{
    registry.add<TForm109>();
    registry.add<TForm114>();
    registry.add<TForm678>();
    registry.add<TForm679>();
    registry.add<TForm155>();
    registry.add<TForm156>();
    registry.add<TForm157>();
    registry.add<TForm61>();
    registry.add<TForm66>();
    registry.add<TForm844>();
    registry.add<TForm459>();
    registry.add<TForm744>();
    registry.add<TForm738>();
    registry.add<TForm741>();
    registry.add<TForm140>();
    registry.add<TForm34>();
    // These four calls take the services instead of the registry, because they do not register
    // window types.
    inregistreazaModurileProvizioanelor(services);
    inregistreazaModurileMonetarelor(services);
    inregistreazaModurileSabloanelorDeNote(services);
    inregistreazaRegistrulSabloanelor(services);
}

} // namespace ledger
