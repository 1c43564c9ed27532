/*
 * Fills the command registry with what the shell itself provides: two windows and the actions for
 * exit, reconnecting and a calculator. The last two keep a reference to the services and run
 * later, so the Services object must outlive them.
 */
#include "shell/ui/shell_commands.h"
#include "shell/commands/command_registry.h"
#include "shell/core/main_window_setup.h"
#include "shell/commands/services.h"
#include "shell/ui/company_list_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/month_list_window.h"

#include <QProcess>
#include <QStandardPaths>

namespace shell {

namespace {

void registerSpecialCommands(CommandRegistry& registry, Services& services)
{
    registry.registerAction(QStringLiteral("exit"), [] { TForm1::KillProcessNow(); });
    registry.registerAction(QStringLiteral("reconnect"), [&services] {
        for (const QString& m : ReconecteazaBazele(services.tg(), services.context()))
            services.messages().eroare(QStringLiteral("Korvane"), m);
    });
    registry.registerAction(QStringLiteral("calculator"), [&services] {
        // Tried in order. A program that is found but fails to start does not end the search, so
        // the message appears only when none of the five could be started.
        for (const char* p : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"}) {
            const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(p));
            if (!exe.isEmpty() && QProcess::startDetached(exe, {}))
                return;
        }
        services.messages().eroare(QStringLiteral("Korvane"),
                                   QStringLiteral("Nu gasesc un calculator instalat pe statia de lucru."));
    });
}

} // namespace

void registerWindows(CommandRegistry& registry, Services& services)
{
    registry.add<TForm510>();
    registry.add<TForm511>();
    registerSpecialCommands(registry, services);
}

} // namespace shell
