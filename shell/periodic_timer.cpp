/*
 * Starts a repeating timer owned by parent; a std::exception thrown by tick is caught inside the
 * slot, so it stops the timer instead of reaching Qt's event loop.
 */
#include "shell/periodic_timer.h"

#include <QTimer>
#include <exception>

namespace shell {

QTimer* PornesteTimer(QObject* parent, int intervalMs, std::function<void()> tick)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tick = std::move(tick)] {
        try {
            tick();
        } catch (const std::exception&) {
            timer->stop();
        }
    });
    timer->start();
    return timer;
}

} // namespace shell
