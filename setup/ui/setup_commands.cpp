#include "setup/ui/setup_commands.h"
#include "setup/ui/account_window.h"
#include "setup/ui/chart_register_window.h"
#include "setup/ui/operator_picker_window.h"
#include "setup/ui/series_window.h"
#include "shell/commands/command_registry.h"

#include <QLineEdit>

namespace setup {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    registry.add<TForm723>();
    registry.add<TForm603>();
    registry.add<TForm303>();

    // the series register's user box
    services.state<OperatorPicker>().moduri.add(2, [&services](const OperatorAles& o) {
        if (auto* w = services.commands().window<TForm303>()) {
            w->cxButtonEdit1->setText(o.numePren);
            w->SeteazaIdUtilizator(o.id);
        }
    });
}

} // namespace setup
