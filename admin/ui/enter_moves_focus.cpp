/*
 * Carries Enter from one field to the next with a single event filter shared by the whole list,
 * whose order is the focus order.
 */
#include "admin/ui/enter_moves_focus.h"
#include "platform/ui/window_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace admin {

namespace {

class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, QList<QWidget*> campuri) : QObject(parent), campuri_(std::move(campuri)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        const auto i = campuri_.indexOf(static_cast<QWidget*>(o));
        // The last field has no successor, so its Enter goes on to the widget as usual.
        if (i < 0 || i + 1 >= campuri_.size())
            return false;
        platform::ui::revealAndFocus(campuri_[i + 1]);
        // Consumes the key, so the field itself never handles this Enter.
        return true;
    }

private:
    QList<QWidget*> campuri_;
};

} // namespace

void EnterMutaFocusul(QObject* parinte, const QList<QWidget*>& campuri)
{
    // Owned by `parinte` and deleted with it.
    auto* f = new EnterFilter(parinte, campuri);
    for (QWidget* w : campuri)
        w->installEventFilter(f);
}

} // namespace admin
