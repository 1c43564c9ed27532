#pragma once
// A text box with a picker button, as the note window's header and line
// editor use them: the button (and F1) asks for the picker, and leaving the
// box hands its text to the window's check. The button is disabled while the
// picker's area has not registered it.

#include <QLineEdit>

class QAction;

namespace ledger {

class BoxEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit BoxEdit(const QString& name, QWidget* parent = nullptr);

    void setPickerAvailable(bool available);
    QAction* pickerButton() const { return button_; }

signals:
    void pickerRequested();
    void left();   // the focus left the box

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QAction* button_;
};

} // namespace ledger
