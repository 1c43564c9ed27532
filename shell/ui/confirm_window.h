#pragma once
// Tconf: the program's yes/no window.

#include <QDialog>

class QLabel;
class QPushButton;

namespace shell {

class Tconf : public QDialog {
    Q_OBJECT
public:
    explicit Tconf(QWidget* parent = nullptr);

    void text(const QString& msg);
    void titlu(const QString& title);
    // True when the user chose "&Da"; closing the window otherwise answers false.
    bool Execute();

    int IndexIcoana = 0;
    QLabel* cxImage1;
    QLabel* cxLabel1;
    QPushButton* AdvGlowButton2;   // "&Da"
    QPushButton* AdvGlowButton1;   // "&Nu"

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool raspuns_ = false;
    int icoanaAfisata_ = 0;
};

} // namespace shell
