/*
 * Catches exceptions at two levels: around the delivery of an event, after which the loop goes on,
 * and around the whole start-up function, where run returns 1. Both pass the exception to one
 * routine that turns it into text and shows it. The message object is known while run is active;
 * outside that time the text goes to the log.
 */
#include "shell/ui/guarded_application.h"
#include "shell/core/error_texts.h"
#include "shell/core/messages.h"

#include <QScopeGuard>
#include <QtGlobal>

namespace shell {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

int GuardedApplication::run(Mesaje& mesaje, const std::function<int()>& startAndRun)
{
    mesaje_ = &mesaje;
    // Resets the pointer on any way out of run, so an event delivered later does not reach a
    // message object that may be gone.
    const auto reset = qScopeGuard([this] { mesaje_ = nullptr; });
    try {
        return startAndRun();
    } catch (...) {
        showEscaped(std::current_exception());
        return 1;
    }
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showEscaped(std::current_exception());
        return false;
    }
}

void GuardedApplication::showEscaped(std::exception_ptr e)
{
    QString text;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        text = MesajEroareBD(ex);
    } catch (...) {
        text = QStringLiteral("Eroare necunoscuta");
    }
    if (!mesaje_) {
        qWarning("%s", qPrintable(text));
        return;
    }
    try {
        // Showing the message can itself throw; caught here, so that nothing leaves notify.
        mesaje_->eroare(QStringLiteral("Korvane"), text);
    } catch (...) {
        qWarning("%s", qPrintable(text));
    }
}

} // namespace shell
