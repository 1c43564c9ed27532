/*
 * An event filter turns Return and keypad Enter into a focus move along Qt's focus chain and
 * swallows the key.
 */
#include "setup/ui/enter_moves_focus.h"

#include <QKeyEvent>
#include <QWidget>

namespace setup {

namespace {

class EnterMovesFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (auto* w = qobject_cast<QWidget*>(o)) {
            // the same order Tab follows
            QWidget* next = w->nextInFocusChain();
            // The chain is a ring, so coming back to w means no other control can take the focus.
            while (next && next != w && (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled()))
                next = next->nextInFocusChain();
            if (next && next != w)
                next->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
};

} // namespace

void enterMovesFocus(QWidget* field)
{
    // Parented to the field, the filter is deleted with it.
    field->installEventFilter(new EnterMovesFocus(field));
}

} // namespace setup
