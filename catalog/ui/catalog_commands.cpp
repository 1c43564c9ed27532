#include "catalog/ui/catalog_commands.h"
#include "catalog/length_units.h"
#include "catalog/ui/store_commands.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"

namespace catalog {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    registerStoreWindows(registry, services);

    // the length-unit factors, kept for the session
    services.addShowStep([&services] {
        shell::Tg& tg = services.tg();
        services.state<ConversiiLungime>().IncarcaConversiiLungime(tg.dgest, tg.rTrans);
        if (tg.rTrans.inTransaction())
            tg.rTrans.commit();
    });
}

} // namespace catalog
