/*
 * Registers the stock area's window types with the command registry and its pickers with the shell
 * services, all from the single call registerWindows. A new stock window needs its header included
 * here and a line in that function.
 */
#include "stock/ui/stock_commands.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/services.h"
#include "stock/ui/current_stock_window.h"
#include "stock/ui/entry_count_window.h"
#include "stock/ui/entry_volume_window.h"
#include "stock/ui/important_stock_window.h"
#include "stock/ui/in_out_period_window.h"
#include "stock/ui/issue_summary_window.h"
#include "stock/ui/last_price_window.h"
#include "stock/ui/minimum_stock_window.h"
#include "stock/ui/safety_stock_window.h"
#include "stock/ui/stock_age_window.h"
#include "stock/ui/stock_analysis_window.h"
#include "stock/ui/stock_card_window.h"
#include "stock/ui/stock_correlation_window.h"
#include "stock/ui/stock_picker_window.h"
#include "stock/ui/stock_report_period_window.h"
#include "stock/ui/stock_reports_window.h"
#include "stock/ui/stock_vs_balance_window.h"
#include "stock/ui/stock_without_movement_window.h"
#include "stock/ui/works_stock_window.h"

namespace stock {

void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    // the stock picker and the chosen-lots window open through the shell pickers
    registerStockPicker(services);
    registry.add<TForm319>();
    registry.add<TForm329>();
    // The card's picker handlers ask the registry for TForm329 at the moment a row is picked. Both
    // registrations are therefore needed, but their order relative to each other does not matter
    // to the handlers.
    registerStockCardPickers(services);
    registerCurrentStockPickers(services);
    registry.add<TForm385>();
    registry.add<TForm655>();
    registry.add<TForm618>();
    registry.add<TForm367>();
    // The picker registrations are given services and not the registry; the card and stock pickers
    // keep that reference, so services must live as long as their handlers can be called.
    registerPeriodStockPickers(services);
    registry.add<TForm151>();
    registry.add<TForm887>();
    registry.add<TForm176>();
    registry.add<TForm942>();
    registry.add<TForm43>();
    registry.add<TForm52>();
    registry.add<TForm184>();
    registry.add<TForm828>();
    registry.add<TForm791>();
    registry.add<TForm570>();
    registry.add<TForm571>();
    registry.add<TForm572>();
    registry.add<TForm917>();
    registry.add<TForm918>();
    registry.add<TForm915>();
    registry.add<TForm349>();
}

} // namespace stock
