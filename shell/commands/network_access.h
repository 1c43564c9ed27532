#pragma once
// The installation's web-service addresses for the run: read from korvane.ini
// on first use and kept in the services (tests set them directly).

#include "shell/commands/services.h"
#include "shell/core/network_settings.h"

namespace shell {

NetworkSettings& networkSettings(Services& services);

} // namespace shell
