/*
 * Hooks the item register into the shell's pickers; the opener captures services by reference, so
 * services must outlive it.
 */
#include "catalog/ui/item_picker.h"

#include "catalog/item_picker_modes.h"
#include "catalog/ui/item_register_window.h"

#include <QComboBox>
#include <QLineEdit>

namespace catalog {

void registerItemPicker(shell::Services& services)
{
    services.pickers().setOpener(kItemPicker, [&services](int mode) {
        const shell::PickerSearch cautare = services.pickers().takeSearch(kItemPicker);
        TForm67 w(services);
        w.SeteazaModAlegere(mode);
        // A column outside the combo's range, such as -1, keeps the current choice, while the text
        // still applies.
        if (cautare.column >= 0 && cautare.column < w.dxPickEdit1->count())
            w.dxPickEdit1->setCurrentIndex(cautare.column);
        w.caut->setText(cautare.text);
        w.exec();
    });
}

} // namespace catalog
