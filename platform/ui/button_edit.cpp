#include "platform/ui/button_edit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace platform::ui {

ButtonEdit::ButtonEdit(QWidget* parent, const QString& name, std::function<void()> pick, bool f1)
    : QWidget(parent), f1_(f1)
{
    edit = new QLineEdit(this);
    edit->setObjectName(name);
    button = new QToolButton(this);
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::NoFocus);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(edit, 1);
    l->addWidget(button);
    if (pick)
        connect(button, &QToolButton::clicked, this, std::move(pick));
    edit->installEventFilter(this);
}

bool ButtonEdit::eventFilter(QObject* o, QEvent* e)
{
    if (f1_ && o == edit && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        if (button->isEnabled())
            button->click();
        return true;
    }
    return false;
}

} // namespace platform::ui
