/*
 * Flattens the editable widgets of a window into one string and compares it with the string kept
 * at the last markSaved. changed() builds the text anew on each call, so no editor has to signal
 * an edit.
 */
#include "platform/ui/unsaved_edits.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform::ui {

QString editorsState(const QWidget* root)
{
    QStringList state;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        // The first matching type decides, and a read-only editor falls through without adding
        // text.
        if (const auto* e = qobject_cast<const QLineEdit*>(w); e && !e->isReadOnly())
            state << e->text();
        else if (const auto* p = qobject_cast<const QPlainTextEdit*>(w); p && !p->isReadOnly())
            state << p->toPlainText();
        else if (const auto* t = qobject_cast<const QTextEdit*>(w); t && !t->isReadOnly())
            state << t->toPlainText();
        else if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w); s && !s->isReadOnly())
            state << s->text();
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            state << c->currentText();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
            state << (b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // a separator no editor can hold
    return state.join(QChar(0x1F));
}

} // namespace platform::ui

namespace platform::ui {

UnsavedEdits::UnsavedEdits(const QWidget* window, std::function<QString()> more)
    : window_(window), more_(std::move(more))
{
}

QString UnsavedEdits::state() const
{
    return editorsState(window_) + QChar(0x1E) + (more_ ? more_() : QString());
}

void UnsavedEdits::markSaved()
{
    saved_ = state();
}

bool UnsavedEdits::changed() const
{
    // Until markSaved first runs, saved_ is empty while state() holds at least the 0x1E mark, so
    // this gives true.
    return state() != saved_;
}

} // namespace platform::ui
