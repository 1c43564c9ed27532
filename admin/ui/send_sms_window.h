#pragma once
// TForm394 "Trimite SMS": one free message through an active gateway.

#include "admin/sms_gateways.h"
#include "admin/ui/first_show_dialog.h"
#include "shell/commands/services.h"
#include "platform/db/transaction.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace admin {

class TForm394 : public admin::FirstShowDialog {
    Q_OBJECT
public:
    explicit TForm394(shell::Services& services, QWidget* parent = nullptr);

    void FormShow() override;
    // "&Trimite SMS": a gateway that cannot be reached raises (the general
    // error display shows it) instead of a status text.
    void BitBtn5Click();

    QLineEdit* dxEdit1;          // "Catre"
    QPlainTextEdit* cxMemo1;     // "Mesaj"
    QLabel* lNrCaractere;        // "Nr. caractere : "
    QComboBox* cxComboBox1;      // "Server SMS"
    QLabel* lStatus;
    QPushButton* BitBtn5;
    QPushButton* BitBtn1;        // "&Iesire"

private:
    shell::Services& services_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
};

} // namespace admin
