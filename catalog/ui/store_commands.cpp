/*
 * Makes the windows of this area known to the command registry and connects them with the pickers.
 * Windows are first registered by type, then five of them also get an opener that lets other
 * windows use them for choosing a row. Last come the handlers that carry rows picked elsewhere
 * into the windows here.
 */
#include "catalog/ui/store_commands.h"
#include "catalog/ui/location_register_window.h"
#include "catalog/ui/machine_register_window.h"
#include "catalog/ui/nir_picker_window.h"
#include "catalog/ui/nomenclature_windows.h"
#include "catalog/ui/production_template_register_window.h"
#include "catalog/ui/production_template_window.h"
#include "catalog/ui/status_template_register_window.h"
#include "catalog/ui/status_template_window.h"
#include "catalog/ui/warehouse_register_window.h"
#include "catalog/ui/warehouse_window.h"
#include "shell/commands/command_registry.h"

#include <QLineEdit>

namespace catalog {

namespace {

// A register of this area as the picker `W`: each caller gets a fresh instance
// in its own mode, shown modally, so no instance ever serves two callers.
template <typename W>
void addOpener(shell::Services& services)
{
    // The lambda keeps a reference to services, which must therefore outlive the registered
    // opener.
    services.pickers().setOpener(shell::CommandRegistry::windowKey(W::staticMetaObject), [&services](int mode) {
        W w(services);
        // Decided at compile time for each window type: one that has SeteazaModAlegere gets the
        // call, another receives the mode as the Qt property "ModAlegere". Either way the mode is
        // set before exec(), which returns only when the window closes.
        if constexpr (requires { w.SeteazaModAlegere(mode); })
            w.SeteazaModAlegere(mode);
        else
            w.setProperty("ModAlegere", mode);
        w.exec();
    });
}

} // namespace

void registerStoreWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    registry.add<TForm174>();
    registry.add<TForm173>();
    registry.add<TForm164>();
    registry.add<TForm20>();
    registry.add<TForm36>();
    registry.add<TForm700>();
    registry.add<TForm78>();
    registry.add<TForm773>();
    registry.add<TForm92>();
    registry.add<TForm914>();
    registry.add<TForm692>();
    registry.add<TForm694>();
    registry.add<TForm973>();
    registry.add<TForm920>();
    registry.add<TForm921>();
    registry.add<TForm231>();
    registry.add<TForm232>();
    registry.add<TForm537>();
    registry.add<TForm538>();
    registry.add<TForm271>();

    // Each type opened here is also registered above; the opener builds its own instance and does
    // not use the registry's.
    addOpener<TForm174>(services);
    addOpener<TForm973>(services);
    addOpener<TForm921>(services);
    addOpener<TForm537>(services);
    addOpener<TForm271>(services);

    // what other areas' pickers write into the windows of this part
    registerWarehousePartnerMode(services);
    registerWarehouseOperatorMode(services);
    registerStatusTemplateModes(services);
    registerProductionTemplateModes(services);
    // Writes the machine's text and its id together, so the two stay in step. With no TForm694
    // window it changes nothing and returns false.
    services.pickers().add(QStringLiteral("TForm185"), 13, [&services](const shell::PickedRow& r) {
        auto* w = services.commands().window<TForm694>();
        if (!w)
            return false;
        w->utilaj->setText(r.text(QStringLiteral("UTILAJ")));
        w->SeteazaIdUtilaj(r.integer(QStringLiteral("IDUTILAJ")));
        return true;
    });
}

} // namespace catalog
