#pragma once
// The services of a window test on fresh copies of the company and users
// databases, with this area's windows and picker modes registered.

#include "setup/ui/setup_commands.h"

#include "platform/testing/test_databases.h"
#include "shell/testing/test_services.h"

#include <QTemporaryDir>

namespace setup::test {

inline void openDatabases(shell::TestServices& ts, const QTemporaryDir& dir)
{
    ts.tg.dgest.setPath(platform::testing::copyDatabase(QStringLiteral("company"), dir));
    ts.tg.dgest.open();
    ts.tg.useri.setPath(platform::testing::copyDatabase(QStringLiteral("users"), dir));
    ts.tg.useri.open();
    ts.ctx.NumeUtilizator = QStringLiteral("ion");
    ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
    ts.services.setRightsCheck([](int) { return true; });
    setup::registerWindows(ts.registry, ts.services);
}

} // namespace setup::test
