#pragma once
// TForm119 "Constante server e-mail": the company's SMTP server settings.

#include "admin/ui/first_show_dialog.h"
#include "shell/commands/services.h"
#include "platform/db/transaction.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace admin {

class TForm119 : public admin::FirstShowDialog {
    Q_OBJECT
public:
    explicit TForm119(shell::Services& services, QWidget* parent = nullptr);

    void FormShow() override;
    void AdvGlowButton2Click();   // "&Salveaza"

    QLineEdit* dxEdit1;        // "Organization name"
    QLineEdit* dxEdit2;        // "Server"
    QLineEdit* dxEdit3;        // "IP Server e-mail"
    QLineEdit* dxEdit4;        // "Port"
    QLineEdit* dxEdit5;        // "User name"
    QLineEdit* dxEdit6;        // "Password"
    QCheckBox* cxCheckBox1;    // "Send email Korvane"
    QCheckBox* cxCheckBox2;    // "UseSasl"
    QCheckBox* cxCheckBox3;    // "StartTls"
    QComboBox* cxComboBox1;    // "UseTLS"
    QPushButton* AdvGlowButton2;
    QPushButton* AdvGlowButton1;   // "&Iesire"

private:
    shell::Services& services_;
    platform::db::Transaction wTrans_;
};

} // namespace admin
