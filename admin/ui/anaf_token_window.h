#pragma once
// TForm1046 "Autentificare Anaf": the tax authority's OAuth token, obtained
// through the sign-in helper, refreshed, or saved as pasted.

#include "admin/ui/first_show_dialog.h"
#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QProcess;
class QPushButton;

namespace admin {

class TForm1046 : public admin::FirstShowDialog {
    Q_OBJECT
public:
    explicit TForm1046(shell::Services& services, QWidget* parent = nullptr);
    ~TForm1046() override;

    void FormShow() override;
    void cxButton1Click();    // "1. Autentificare"
    void cxButton2Click();    // "2. Obtine token"
    void cxButton35Click();   // "Refresh Token"
    void cxButton3Click();    // "Salveaza token"

    // The sign-in helper (beside the program) and the per-user folder of its answer.
    QString programAutentificare;
    QString fisierRaspuns;

    QLineEdit* dxEdit1;   // "Client ID"
    QLineEdit* dxEdit2;   // "SecretClient"
    QLineEdit* cxTextEdit1;   // "Token ANAF"
    QLineEdit* cxTextEdit2;   // "Refresh Token ANAF"
    QLabel* cxLabel1;         // "Token-ul expira la data :"
    QPushButton* cxButton1;
    QPushButton* cxButton2;
    QPushButton* cxButton35;
    QPushButton* cxButton3;
    QPushButton* cxButton4;   // "&Iesire"

private:
    void stopHelper();

    shell::Services& services_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    QString clientId_, secret_;
    bool clientEntered_ = false;   // the client was entered here (no window of the program writes it otherwise)
    QPointer<QProcess> helper_;
};

} // namespace admin
