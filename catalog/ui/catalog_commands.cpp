/*
 * Connects the catalogue to the shell: window types go into the command registry, while pickers
 * and show steps go to the services. Some groups of windows register themselves through functions
 * of their own, called from here with the registry, the services or both. Work that needs the
 * database is put into show steps, whose bodies run later than this call.
 */
#include "catalog/ui/catalog_commands.h"
#include "catalog/item_files.h"
#include "catalog/length_units.h"
#include "catalog/partner_statement.h"
#include "catalog/ui/store_commands.h"
#include "catalog/ui/item_accounts_panel.h"
#include "catalog/ui/item_card_commands.h"
#include "catalog/ui/item_picker.h"
#include "catalog/ui/item_files_window.h"
#include "catalog/ui/item_import_window.h"
#include "catalog/ui/partner_import_window.h"
#include "catalog/ui/partner_item_code_excel_window.h"
#include "catalog/ui/partner_item_codes_import_window.h"
#include "catalog/ui/purchase_price_import_window.h"
#include "catalog/ui/item_register_window.h"
#include "catalog/ui/commercial_catalogue_window.h"
#include "catalog/ui/legal_interest_windows.h"
#include "catalog/ui/partner_lists_window.h"
#include "catalog/ui/supplier_evaluation_windows.h"
#include "catalog/ui/county_window.h"
#include "catalog/ui/partner_card_window.h"
#include "catalog/ui/partner_groups_window.h"
#include "catalog/ui/partner_pickers.h"
#include "catalog/ui/partner_register_window.h"
#include "catalog/ui/price_list_register_window.h"
#include "catalog/ui/sales_zones_windows.h"
#include "catalog/ui/supplier_price_window.h"
#include "catalog/ui/vat_receipt_windows.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"

namespace catalog {

// Both arguments must outlive this call: the show steps below keep a reference to services and use
// its database objects when they run.
void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    registerItemCardWindows(registry, services);
    registerStoreWindows(registry, services);

    // the length-unit factors, kept for the session
    services.addShowStep([&services] {
        shell::Tg& tg = services.tg();
        services.state<ConversiiLungime>().IncarcaConversiiLungime(tg.dgest, tg.rTrans);
        // tg.rTrans is shared by the session, so a transaction the load leaves open is ended here.
        // The test is needed because the load may leave none open.
        if (tg.rTrans.inTransaction())
            tg.rTrans.commit();
    });

    registry.add<TForm67>();
    registry.add<TForm442>();
    registerItemPicker(services);
    registerItemAccountCodes(services);
    // files of items renamed or deleted by a run that was cut short
    services.addShowStep([&services] { carryFileRenames(services.tg().dgest, services.tg().dbDoc); });
    registry.add<TForm68>();
    registry.add<TForm13>();
    registry.add<TForm12>();
    registry.add<TForm16>();
    registry.add<TForm660>();
    registry.add<TForm661>();
    registry.add<TForm967>();
    registry.add<TForm968>();
    registry.add<TForm969>();
    registry.add<TForm799>();
    // Runs at once, during registration, unlike the two loads above that wait for a show step.
    IncarcaMachetaExtrase();
    registerPartnerPickers(services);
    InregistreazaPreturi(registry, services);
    InregistreazaCatalogComercial(registry, services);
    InregistreazaPreturiFurnizori(registry, services);
    registry.add<TForm715>();
    registry.add<TForm716>();
    registry.add<TForm416>();
    registry.add<TForm351>();
    registry.add<TForm963>();
    registerItemImportPickers(services);
    registry.add<TForm961>();
    registerPartnerItemCodesPickers(services);
    registry.add<TForm577>();
    registerPartnerItemCodeExcelPickers(services);
    registry.add<TForm613>();
    registry.add<TForm614>();
}

} // namespace catalog
