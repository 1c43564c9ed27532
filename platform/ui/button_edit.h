#pragma once
// A text box with its ellipsis button (the windows' "button edits"): the
// button opens the box's picker, and so does F1 where the window asks for it.

#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

namespace platform::ui {

class ButtonEdit : public QWidget {
    Q_OBJECT
public:
    ButtonEdit(QWidget* parent, const QString& name, std::function<void()> pick = {}, bool f1 = false);

    QLineEdit* edit;
    QToolButton* button;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool f1_;
};

} // namespace platform::ui
