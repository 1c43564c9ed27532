#pragma once
// VersiuneTimer of the main window: 9 s after the show, and again every 9 s
// while offline, the update check runs once; a newer version is announced by
// an alert and then the prompt TForm539.

#include "shell/commands/services.h"

namespace admin {

// Hangs the check on the main window's timers.
void PornesteVerificareaVersiunii(shell::Services& services);

// One tick; false while offline (the check runs again at the next tick).
bool VersiuneTimerTimer(shell::Services& services, const QString& copieLocala);

} // namespace admin
