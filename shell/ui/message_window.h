#pragma once
// Teroare: the program's message window, one instance reused by every caller.

#include <QDialog>

class QLabel;
class QPushButton;

namespace shell {

class Teroare : public QDialog {
    Q_OBJECT
public:
    explicit Teroare(QWidget* parent = nullptr);

    void text(const QString& msg);
    void titlu(const QString& title);
    // Modal; does nothing while the window is already on screen.
    void Execute();
    void ExecuteShow();

    QLabel* cxLabel1;
    QPushButton* cxButton1;

protected:
    void done(int r) override;
};

} // namespace shell
