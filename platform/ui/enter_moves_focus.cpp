/*
 * Turns Enter into a focus move by event filters, either along a given list or along the window's
 * focus chain. The function inside a filter receives the field that got the key and answers
 * whether the key is consumed.
 */
#include "platform/ui/enter_moves_focus.h"
#include "platform/ui/window_keys.h"

#include <QKeyEvent>
#include <QWidget>

#include <functional>

namespace platform::ui {

namespace {

// Runs `next` on Enter in a watched field; true when it moved the focus.
class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<bool(QWidget*)> next) : QObject(parent), next_(std::move(next)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        return w && next_(w);
    }

private:
    std::function<bool(QWidget*)> next_;
};

} // namespace

void enterMovesFocus(QObject* owner, const QList<QWidget*>& fields)
{
    auto* f = new EnterFilter(owner, [fields](QWidget* w) {
        const auto i = fields.indexOf(w);
        // With three fields, Enter in index 2 gives 3 >= 3 and returns false, so the key goes on
        // to the field.
        if (i < 0 || i + 1 >= fields.size())
            return false;
        revealAndFocus(fields[i + 1]);
        return true;
    });
    for (QWidget* w : fields)
        w->installEventFilter(f);
}

void enterMovesToNextControl(QWidget* field)
{
    field->installEventFilter(new EnterFilter(field, [](QWidget* w) {
        QWidget* next = w->nextInFocusChain();
        // The chain is circular, so arriving back at w ends the search when no other control
        // qualifies.
        while (next && next != w && (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled()))
            next = next->nextInFocusChain();
        if (next && next != w)
            next->setFocus(Qt::TabFocusReason);
        return true;
    }));
}

} // namespace platform::ui
