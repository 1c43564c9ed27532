#pragma once
// The company database behind the shared connections with the links of the
// mail, SMS, token and update windows.

#include "admin/ui/network_commands.h"
#include "shell/testing/open_company.h"

namespace network_test {

class CompanyLinks : public shell::testing::OpenCompany {
protected:
    admin::LegaturiRetea links{ctx, tg, mesaje, {}};
};

} // namespace network_test
