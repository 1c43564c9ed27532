/*
 * Checks that the windows of this area can be reached through the shell's commands. The command
 * tables are loaded, registerWindows fills the registry, and then each class is looked up by name
 * and a set of menu handlers is run. The handlers really open their windows on the fixture's
 * company database, so the test closes them at the end.
 */
#include "admin/tests/network_fixture.h"
#include "admin/ui/admin_commands.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/command_table.h"

#include <QApplication>
#include <QWidget>

namespace {
class NetworkCommandsUi : public network_test::CompanyLinks {};
}

TEST_F(NetworkCommandsUi, EveryCommandOfTheseWindowsOpensIt)
{
    const shell::CommandTables tables = shell::CommandTables::load();
    shell::CommandRegistry registry(tables, services);
    // Every right is granted, so a handler that does not answer Opened has failed for another
    // reason than a refused right.
    services.setRightsCheck([](int) { return true; });
    admin::registerWindows(registry, services);
    for (const char* cls : {"TForm119", "TForm327", "TForm126", "TForm555", "TForm394", "TForm27", "TForm1046", "TForm539"}) {
        EXPECT_TRUE(registry.isWindowRegistered(QString::fromLatin1(cls))) << cls;
        // An empty list means that the check had nothing to report about the class.
        EXPECT_EQ(registry.checkWindowClass(QString::fromLatin1(cls)), QStringList()) << cls;
    }
    // the non-modal ones: "Setari e-mail/SMS" and "Autentificare ANAF"
    for (const char* handler : {"dxBarLargeButton442Click", "dxBarLargeButton452Click", "dxBarLargeButton283Click",
                                "dxBarLargeButton367Click", "dxBarLargeButton825Click", "dxBarLargeButton828Click",
                                "dxBarLargeButton989Click"})
        EXPECT_EQ(registry.runHandler(QString::fromLatin1(handler)), shell::CommandOutcome::Opened) << handler;
    // The non-modal windows are still open after their handlers return. They are closed here,
    // while the registry and the fixture's services still exist.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
}
