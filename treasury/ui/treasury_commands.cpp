#include "treasury/ui/treasury_commands.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/network_access.h"
#include "shell/commands/services.h"
#include "treasury/daily_rates.h"

#include <memory>

namespace treasury {

namespace {

// The exchange rates of the day, made at the first tick and kept for the run.
struct RatesOfTheRun {
    std::unique_ptr<CursuriZilei> rates;
};

} // namespace

void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    // Timer4: today's rates while they are missing
    services.addTimer(20000, [&services] {
        std::unique_ptr<CursuriZilei>& rates = services.state<RatesOfTheRun>().rates;
        if (!rates) {
            shell::Tg& tg = services.tg();
            rates = std::make_unique<CursuriZilei>(tg.dgest, tg.wtrans, tg.rTrans, services.context(),
                                                   shell::networkSettings(services));
        }
        rates->Timer4Timer();
    });
}

} // namespace treasury
