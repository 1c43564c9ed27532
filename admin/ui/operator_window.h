#pragma once
// TForm70 "Operator program": the logged-in user's own login name and password.

#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace admin {

class TForm70 : public QDialog {
    Q_OBJECT
public:
    explicit TForm70(shell::Services& services, QWidget* parent = nullptr);

    void Button1Click();

    QLineEdit* Edit2;        // "Operator"
    QLineEdit* dxEdit1;      // "Nume pentru intrarea in program"
    QLineEdit* dxMaskEdit1;  // "Parola veche"
    QLineEdit* dxMaskEdit2;  // "Parola noua"
    QLineEdit* dxMaskEdit3;  // "Confirmare parola noua"
    QPushButton* Button1;    // "&Salveaza"
    QPushButton* Button3;    // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction wTrans_;
};

} // namespace admin
