/*
 * Makes the reception windows known to the shell: two window types go into the command registry,
 * and the pickers and their modes are installed on the shell's services.
 */
#include "receptions/ui/receptions_commands.h"

#include "receptions/ui/accounting_reception_window.h"
#include "receptions/ui/location_picker_window.h"
#include "receptions/ui/reception_pickers.h"
#include "receptions/ui/reception_window.h"
#include "receptions/ui/state_picker_window.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"

namespace receptions {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    registry.add<TForm121>();
    registry.add<TForm30>();
    registerAccountingReceptionPickers(services);
    registerLocationPicker(services);
    registerStatePicker(services);
    registerReceptionPickerModes(services);
}

} // namespace receptions
