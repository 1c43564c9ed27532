/*
 * Keeps one settings object per Services: an empty optional means the ini is still unread, and
 * once filled, later file edits go unnoticed.
 */
#include "shell/commands/network_access.h"

#include <optional>

namespace shell {

namespace {

struct RunNetworkSettings {
    std::optional<NetworkSettings> value;
};

} // namespace

NetworkSettings& networkSettings(Services& services)
{
    auto& settings = services.state<RunNetworkSettings>().value;
    if (!settings)
        settings = readNetworkSettings(services.context().CaleIni);
    return *settings;
}

} // namespace shell
