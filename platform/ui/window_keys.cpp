/*
 * Installs key filters that catch Esc or Enter for a widget, and opens the tab pages around a
 * field. Each KeyFilter is a child of the widget it watches, so it goes away together with the
 * widget its lambda points to.
 */
#include "platform/ui/window_keys.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabWidget>

namespace platform::ui {

namespace {

// Sees the keys its watched widget gets, and those its children leave unused.
class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, std::function<bool(int key)> handle) : QObject(parent), handle_(std::move(handle)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // Enter on the number pad comes with KeypadModifier, so that one is ignored; with
            // Ctrl, Shift or Alt the key passes on.
            if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && handle_(k->key()))
                return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<bool(int)> handle_;
};

} // namespace

void closeOnEscape(QWidget* window)
{
    window->installEventFilter(new KeyFilter(window, [window](int key) {
        if (key != Qt::Key_Escape)
            return false;
        window->close();
        return true;
    }));
}

void chooseOnEnterOrDoubleClick(QAbstractItemView* view, std::function<void()> choose)
{
    QObject::connect(view, &QAbstractItemView::doubleClicked, view, [choose](const QModelIndex& i) {
        if (i.isValid())
            choose();
    });
    view->installEventFilter(new KeyFilter(view, [view, choose](int key) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (view->currentIndex().isValid())
            choose();
        // Enter is consumed even with no current row, so it does not travel on to the window.
        return true;
    }));
}

void revealAndFocus(QWidget* field)
{
    for (QWidget* w = field; w && !w->isWindow(); w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        // QTabWidget keeps its pages in an inner QStackedWidget, so a page is the widget whose
        // grandparent is the tab widget.
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(w);
    }
    field->setFocus();
}

} // namespace platform::ui
