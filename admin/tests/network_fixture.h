#pragma once
// The company database behind the shared connections with the services the
// mail, SMS, token and update windows are built on.

#include "shell/commands/network_access.h"
#include "shell/commands/services.h"
#include "shell/testing/open_company.h"
#include "shell/testing/scripted_file_dialogs.h"

namespace network_test {

class CompanyLinks : public shell::testing::OpenCompany {
protected:
    shell::ScriptedFileDialogs files;
    shell::Services services{ctx, tg, mesaje, files};
    shell::NetworkSettings& retea = shell::networkSettings(services);
};

} // namespace network_test
