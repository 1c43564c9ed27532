/*
 * Holds the run's shared objects and the work areas add to the main window. Steps and timers are
 * only stored when added; runShowSteps and startTimers set them going.
 */
#include "shell/commands/services.h"
#include "shell/core/rights.h"

#include <QTimer>
#include <stdexcept>

namespace shell {

Services::Services(WorkingContext& context, Tg& tg, Mesaje& messages, FileDialogs& files)
    : context_(context), tg_(tg), messages_(messages), files_(files), companyChoice_(context, tg, messages)
{
}

// Defined here because destroying the timers' unique_ptr needs the complete QTimer type.
Services::~Services() = default;

bool Services::hasRight(int operation)
{
    if (rights_)
        return rights_(operation);
    return VerificaDrept(operation, context_.IdUtilizator, tg_.useri, tg_.tranzuseri);
}

void Services::setRightsCheck(std::function<bool(int)> check)
{
    rights_ = std::move(check);
}

CommandRegistry& Services::commands()
{
    if (!commands_)
        throw std::logic_error("the command registry is not made yet");
    return *commands_;
}

void Services::runShowSteps()
{
    for (const auto& step : showSteps_)
        step();
}

void Services::addTimer(int intervalMs, std::function<void()> tick)
{
    timers_.push_back({intervalMs, std::move(tick), nullptr});
}

void Services::startTimers()
{
    for (Timer& t : timers_) {
        // Already started, or stopped by an error: a repeated call starts only timers added since.
        if (t.timer)
            continue;
        t.timer = std::make_unique<QTimer>();
        t.timer->setInterval(t.intervalMs);
        QTimer* timer = t.timer.get();
        // Captures the QTimer pointer and a copy of tick, not t, because a later addTimer may
        // reallocate timers_ and move its entries.
        QObject::connect(timer, &QTimer::timeout, timer, [timer, tick = t.tick] {
            try {
                tick();
            } catch (const std::exception&) {
                timer->stop();   // the work is given up for this run; nobody is told
            }
        });
        timer->start();
    }
}

} // namespace shell
