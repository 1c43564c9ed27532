#include "receptions/ui/receptions_commands.h"

#include "receptions/ui/accounting_reception_window.h"
#include "receptions/ui/barcode_generator_window.h"
#include "receptions/ui/barcode_labels_window.h"
#include "receptions/ui/location_picker_window.h"
#include "receptions/ui/reception_centraliser_window.h"
#include "receptions/ui/reception_files_window.h"
#include "receptions/ui/reception_pickers.h"
#include "receptions/ui/reception_register_window.h"
#include "receptions/ui/reception_window.h"
#include "receptions/ui/state_picker_window.h"
#include "platform/ui/modal_window.h"
#include "shell/commands/barcode_labels.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"

namespace receptions {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    registry.add<TForm121>();
    registry.add<TForm30>();
    registerAccountingReceptionPickers(services);
    services.state<shell::EticheteCodBare>().arata = [&services](QWidget* parinte, const QList<shell::RandEticheta>& randuri) {
        QList<BarcodeRow> r;
        for (const shell::RandEticheta& e : randuri)
            r.push_back({e.idprod, e.denumire, e.codbare, e.depozit, e.furnizor, e.cantitate, 0});
        TForm169 w(services, parinte);
        w.adaugaRanduri(r);
        w.exec();
    };
    registry.add<TForm120>();
    registry.add<TForm335>();
    registry.add<TForm1025>();
    registry.add<TForm602>();
    // The accounting reception (1) and the invoice justification (3) pick
    // receptions here; the accounting reception hands its temporary key over
    // as the picker's search text.
    services.pickers().setOpener(QStringLiteral("TForm120"), [&services](int mode) {
        auto* w = new TForm120(services);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->SeteazaModAlegere(mode);
        w->SeteazaCheieApelant(services.pickers().takeSearch(QStringLiteral("TForm120")).text);
        platform::ui::showModally(w);
    });
    registerLocationPicker(services);
    registerStatePicker(services);
    registerReceptionPickerModes(services);
}

} // namespace receptions
