// The areas of the program: the only place that names them.

#include "app/areas.h"
#include "admin/ui/admin_commands.h"
#include "catalog/ui/catalog_commands.h"
#include "ledger/ui/ledger_commands.h"
#include "receptions/ui/receptions_commands.h"
#include "sales/ui/sales_commands.h"
#include "setup/ui/setup_commands.h"
#include "shell/ui/shell_commands.h"
#include "stock/ui/stock_commands.h"
#include "treasury/ui/treasury_commands.h"

namespace app {

// Hands the same registry and services to each area in turn. A new area needs its include above
// and a call here, or its windows are never registered. run() in app/main.cpp calls this before
// the login and before the main window is built.
void registerAreas(shell::CommandRegistry& registry, shell::Services& services)
{
    shell::registerWindows(registry, services);
    admin::registerWindows(registry, services);
    setup::registerWindows(registry, services);
    catalog::registerWindows(registry, services);
    stock::registerWindows(registry, services);
    treasury::registerWindows(registry, services);
    ledger::registerWindows(registry, services);
    receptions::registerWindows(registry, services);
    sales::registerWindows(registry, services);
}

} // namespace app
