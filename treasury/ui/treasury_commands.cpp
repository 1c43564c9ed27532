#include "treasury/ui/treasury_commands.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/network_access.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/commands/note_deletions.h"
#include "shell/commands/services.h"
#include "shell/core/read_scope.h"
#include "treasury/daily_rates.h"
#include "treasury/exchange_rates.h"
#include "treasury/note_open_items.h"

#include <memory>

namespace treasury {

namespace {

// The exchange rates of the day, made at the first tick and kept for the run.
struct RatesOfTheRun {
    std::unique_ptr<CursuriZilei> rates;
};

// The exchange rates of the day, made when first needed.
CursuriZilei& ratesOfTheRun(shell::Services& services)
{
    std::unique_ptr<CursuriZilei>& rates = services.state<RatesOfTheRun>().rates;
    if (!rates) {
        shell::Tg& tg = services.tg();
        rates = std::make_unique<CursuriZilei>(tg.dgest, tg.wtrans, tg.rTrans, services.context(),
                                               shell::networkSettings(services));
    }
    return *rates;
}

} // namespace

void registerWindows(shell::CommandRegistry& registry, shell::Services& services)
{
    // Timer4: today's rates while they are missing
    services.addTimer(20000, [&services] { ratesOfTheRun(services).Timer4Timer(); });

    // the rates as the other areas' windows ask for them
    services.state<shell::CursuriValutare>() = {
        [&services](const QString& simbol, const QDate& data) -> std::optional<double> {
            bool gasit = false;
            double curs = 1;
            shell::Tg& tg = services.tg();
            shell::ReadScope scope(tg.rTrans);
            const shell::WorkingContext& ctx = services.context();
            CursValutar(tg.dgest, tg.rTrans, simbol, data, gasit, curs, {ctx.CursBnrAlterat, ctx.ProcentCursAlterat});
            return gasit ? std::optional<double>(curs) : std::nullopt;
        },
        [&services](const QDate& data) { ratesOfTheRun(services).CautaCursValutar(data); }};

    // a journal note's open item and its settlements
    services.state<shell::StergeriNote>().add(
        {QStringLiteral("articole deschise si alocari de trezorerie"), RefuzStergereNota, StergeRanduriTrezorerieNota});
}

} // namespace treasury
