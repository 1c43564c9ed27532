#pragma once
// TForm70 "Operator program": the logged-in user's own login name and password.

#include "admin/ui/admin_commands.h"
#include "platform/db/transaction.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class TForm70 : public QDialog {
    Q_OBJECT
public:
    explicit TForm70(admin::LegaturiAdmin& l, QWidget* parent = nullptr);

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
    admin::LegaturiAdmin& l_;
    platform::db::Transaction wTrans_;
};
