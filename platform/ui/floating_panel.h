#pragma once
// A register's floating panel: a framed box over the window, hidden until a
// command shows it, dragged with the mouse on its free area and resized with
// Shift held (never below 21 pixels). Its buttons are the caller's.

#include <QFrame>

class QPushButton;
class QVBoxLayout;

namespace platform::ui {

class FloatingPanel : public QFrame {
    Q_OBJECT
public:
    FloatingPanel(QWidget* window, const QString& name, const QString& caption = {});

    QVBoxLayout* body() const { return body_; }
    // A button on the panel's bottom row.
    QPushButton* addButton(const char* name, const QString& text);
    // "&Iesire": hides the panel, writes nothing.
    QPushButton* addExitButton(const char* name = "iesire");
    // Shown in the middle of its window, above the rest.
    void showCentred();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QVBoxLayout* body_;
    QWidget* buttons_;
    bool dragging_ = false;
    QPoint last_;
};

} // namespace platform::ui
