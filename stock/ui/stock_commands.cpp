#include "stock/ui/stock_commands.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"
#include "stock/ui/current_stock_window.h"
#include "stock/ui/stock_card_window.h"
#include "stock/ui/stock_picker_window.h"

namespace stock {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    // the stock picker and the chosen-lots window open through the shell pickers
    registerStockPicker(services);
    registry.add<TForm319>();
    registry.add<TForm329>();
    registerStockCardPickers(services);
    registerCurrentStockPickers(services);
}

} // namespace stock
