/*
 * Hooks the sales area into the shell in one call: two window types go into the command registry,
 * then seven registration functions receive the shared services.
 */
#include "sales/ui/sales_commands.h"

#include "sales/ui/invoice_dispositions_panel.h"
#include "sales/ui/invoice_bulk_edit_panels.h"
#include "sales/ui/invoice_register_window.h"
#include "sales/ui/invoice_series_panel.h"
#include "sales/ui/invoice_services_panel.h"
#include "sales/ui/invoice_prices_menu.h"
#include "sales/ui/invoice_window.h"
#include "sales/ui/invoice_sheet_import_window.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"

namespace sales {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    registry.add<TForm41>();
    registry.add<TForm51>();
    // The registrations from here on take the services and not the registry; a panel that brings
    // its own choices adds its call to this list.
    inregistreazaAlegerileFacturii(services);
    inregistreazaPreluareDispozitii(services);
    inregistreazaAlegerileIncasarii(services);
    inregistreazaAlegerileServiciilor(services);
    inregistreazaAlegereaListei(services);
    inregistreazaAlegerileRegistrului(services);
    inregistreazaAlegereaClientuluiImport(services);
}

} // namespace sales
