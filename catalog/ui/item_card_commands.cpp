/*
 * Puts the card window TForm2 and the windows around it into the shell's command registry. Window
 * types go in through add, while the Inregistreaza functions take the services object instead and
 * are called in between, in one fixed list.
 */
#include "catalog/ui/item_card_commands.h"

#include "catalog/ui/barcode_window.h"
#include "catalog/ui/classification_windows.h"
#include "catalog/ui/code_counters_windows.h"
#include "catalog/ui/item_card_pickers.h"
#include "catalog/ui/item_card_window.h"
#include "catalog/ui/item_dictionary_windows.h"
#include "catalog/ui/item_groups_window.h"
#include "catalog/ui/services_windows.h"
#include "catalog/ui/units_window.h"
#include "shell/commands/command_registry.h"

namespace catalog {

// Keeps no state of its own and hands both references straight on, so the effect of a second call
// depends wholly on the registry and the services.
void registerItemCardWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    registry.add<TForm2>();
    InregistreazaPickeriFisa(services);
    registry.add<TForm3>();
    registry.add<TForm1020>();
    InregistreazaUnitati(services);
    registry.add<TForm742>();
    registry.add<TForm95>();
    InregistreazaGrupe(services);
    registry.add<TForm470>();
    registry.add<TForm696>();
    registry.add<TForm505>();
    InregistreazaDictionareFisa(services);
    registry.add<TForm358>();
    registry.add<TForm359>();
    registry.add<TForm360>();
    registry.add<TForm365>();
    InregistreazaClasificari(services);
    registry.add<TForm153>();
    registry.add<TForm24>();
    registry.add<TForm379>();
    registry.add<TForm943>();
    registry.add<TForm409>();
    registry.add<TForm962>();
    InregistreazaServicii(services);
    registry.add<TForm927>();
    registry.add<TForm886>();
}

} // namespace catalog
