/*
 * Shows a widget application-modal and holds the caller in a local event loop until the window
 * gets a close event or is destroyed.
 */
#include "platform/ui/modal_window.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

namespace {

class QuitOnClose : public QObject {
public:
    explicit QuitOnClose(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Close)
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

} // namespace

void showModally(QWidget* window)
{
    QEventLoop loop;
    QuitOnClose quit(loop);
    QPointer<QWidget> w(window);
    window->installEventFilter(&quit);
    // Deleting the window without closing it also ends the loop; w is null by then, so the filter
    // is removed only from a live window.
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    loop.exec();
    if (w)
        w->removeEventFilter(&quit);
}

} // namespace platform::ui
