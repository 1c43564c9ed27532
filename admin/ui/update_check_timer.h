#pragma once
// VersiuneTimer of the main window: 9 s after the show, and again every 9 s
// while offline, the update check runs once; a newer version is announced by
// an alert and then the prompt TForm539.

#include "admin/ui/network_commands.h"

class QObject;
class QTimer;

namespace admin {

QTimer* PornesteVerificareaVersiunii(LegaturiRetea& legaturi, QObject* parent);

// One tick; false while offline (the timer goes on).
bool VersiuneTimerTimer(LegaturiRetea& legaturi, const QString& copieLocala);

} // namespace admin
