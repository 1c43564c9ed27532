#pragma once
// TForm555 "Setari SMS- Gateway": the SMS gateway connections.

#include "admin/sms_gateways.h"
#include "admin/ui/first_show_dialog.h"
#include "shell/commands/services.h"
#include "platform/db/transaction.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform::ui { class Grid; }

namespace admin {

class TForm555 : public admin::FirstShowDialog {
    Q_OBJECT
public:
    explicit TForm555(shell::Services& services, QWidget* parent = nullptr);

    void FormShow() override { Interogare(); }
    void Interogare();         // re-reads the grid
    void BitBtn1Click();       // "S&erver nou"
    void BitBtn2Click();       // "&Modifica"
    void BitBtn4Click();       // "&Sterge"
    void BitBtn3Click();       // "&Salveaza"
    void BitBtn6Click();       // "&Iesire" of the edit panel

    platform::ui::Grid* cxGrid1;   // row i shows connection i as read
    QWidget* panelButoane;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn4, *BitBtn7;   // new, modify, delete, exit
    QWidget* panelEditare;
    QLineEdit *dxEdit1, *dxEdit2, *dxEdit3, *dxEdit4, *dxEdit5, *dxEdit6, *dxEdit7, *dxEdit8;
    QRadioButton* rbNumeParola;   // "Autentificare cu nume si parola"
    QRadioButton* rbToken;        // "Autentificare cu token si /sau cheie secreta"
    QCheckBox* cbPrincipal;       // "Server SMS principal"
    QCheckBox* cbActiv;           // "Server activ"
    QPushButton *BitBtn3, *BitBtn6;

private:
    void showPanel(bool visible);
    admin::ConexiuneSms fromEdits() const;

    shell::Services& services_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    QList<admin::ConexiuneSms> rows_;
    bool noua_ = true;
    int id_ = 0;
};

} // namespace admin
