#include "platform/net/online.h"

#include <QNetworkInterface>
#include <atomic>

namespace platform::net {

namespace {
// -1: ask the system; 0, 1: forced
std::atomic<int> forced{-1};
} // namespace

bool isOnline()
{
    if (forced >= 0)
        return forced == 1;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    if (all.isEmpty())
        return true;   // the system does not tell
    for (const QNetworkInterface& i : all) {
        const auto f = i.flags();
        if (f.testFlag(QNetworkInterface::IsUp) && f.testFlag(QNetworkInterface::IsRunning) &&
            !f.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

void forceOnline(std::optional<bool> state)
{
    forced = state ? int(*state) : -1;
}

} // namespace platform::net
