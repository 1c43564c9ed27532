/*
 * Joins two ways of asking for a picker, the trailing button and F1, into one pickerRequested
 * signal, and turns a real loss of focus into left.
 */
#include "ledger/ui/box_edit.h"

#include <QAction>
#include <QKeyEvent>
#include <QStyle>

namespace ledger {

BoxEdit::BoxEdit(const QString& name, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(name);
    button_ = addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    button_->setToolTip(QStringLiteral("F1"));
    connect(button_, &QAction::triggered, this, &BoxEdit::pickerRequested);
}

void BoxEdit::setPickerAvailable(bool available)
{
    button_->setEnabled(available);
}

void BoxEdit::keyPressEvent(QKeyEvent* e)
{
    // F1 is consumed even while the button is disabled, so it does nothing then and never reaches
    // QLineEdit's own key handling.
    if (e->key() == Qt::Key_F1) {
        if (button_->isEnabled())
            emit pickerRequested();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void BoxEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // a picker opened from the box takes the focus too; that is no leaving
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
        emit left();
}

} // namespace ledger
