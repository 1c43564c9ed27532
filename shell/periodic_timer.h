#pragma once
// A background timer of the main window: its first error stops it for the
// rest of the run, without a message.

#include <QObject>
#include <functional>

class QTimer;

namespace shell {

QTimer* PornesteTimer(QObject* parent, int intervalMs, std::function<void()> tick);

} // namespace shell
