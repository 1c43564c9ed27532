/*
 * Repeats the version check on a timer until an attempt is not offline. Each active tick calls
 * VersiuneTimerTimer, which runs the check, shows an alert if needed and queues the prompt for a
 * new version. Its false result is what lets a later tick try again; an error counts as done.
 */
#include "admin/ui/update_check_timer.h"
#include "admin/ui/update_prompt_window.h"
#include "admin/update_check.h"
#include "shell/commands/network_access.h"

#include "shell/core/program_version.h"
#include "shell/text/small_routines.h"
#include "shell/ui/alert_window.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace admin {

bool VersiuneTimerTimer(shell::Services& services, const QString& copieLocala)
{
    QString running;
    shell::VersiuneProgram(running);
    VerificareVersiune v;
    try {
        v = VerificaVersiunea(services.context().VerificaUpdateActiv, shell::networkSettings(services), running, copieLocala);
    } catch (...) {
        return true;   // every error of the check is silent
    }
    using R = VerificareVersiune::Rezultat;
    if (v.rezultat == R::Offline)
        return false;
    // A missing connection gets just the alert and a new version gets the alert and the prompt;
    // other results end silently.
    if (v.rezultat != R::FaraConexiune && v.rezultat != R::VersiuneNoua)
        return true;
    auto* alert = new shell::FereastraAlerta(v.titluAlerta, v.textAlerta);
    alert->arata();
    // The message is copied because v is gone when the lambda runs. With the alert as context, the
    // prompt is dropped if the alert is destroyed first.
    if (v.rezultat == R::VersiuneNoua) {
        // the prompt comes once the alert is up
        QTimer::singleShot(0, alert, [&services, message = v.MesajVersiuneNoua] {
            TForm539 prompt(services);
            prompt.cxLabel1->setText(message);
            prompt.SeteazaActualizareWeb(services.context().AccesWeb ? 1 : 0);
            prompt.exec();
        });
    }
    return true;
}

void PornesteVerificareaVersiunii(shell::Services& services)
{
    const QString copy =
        QDir(shell::CaleFolderSpecial(shell::FolderSpecial::Documente)).filePath(QStringLiteral("LastVersion.xml"));
    // once done, later ticks do nothing; a modal prompt may keep a tick running for long
    services.addTimer(9000, [&services, copy, done = std::make_shared<bool>(false)] {
        if (*done)
            return;
        *done = true;
        // The flag is set before the call, so a tick arriving during it returns at once.
        if (!VersiuneTimerTimer(services, copy))
            *done = false;
    });
}

} // namespace admin
