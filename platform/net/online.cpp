#include "platform/net/online.h"

#include <atomic>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform::net {

namespace {
// -1: ask the system; 0, 1: forced
std::atomic<int> forced{-1};
} // namespace

bool isOnline()
{
    if (forced >= 0)
        return forced == 1;
    ifaddrs* all = nullptr;
    if (::getifaddrs(&all) != 0 || !all)
        return true;   // the system does not tell
    bool online = false;
    // an interface that is up and running, not the loopback, with an IP address
    for (const ifaddrs* i = all; i && !online; i = i->ifa_next) {
        const bool ip = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
        online = ip && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(all);
    return online;
}

void forceOnline(std::optional<bool> state)
{
    forced = state ? int(*state) : -1;
}

} // namespace platform::net
