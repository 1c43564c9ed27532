#pragma once
// TForm27 "Centralizator notificari SMS": the messages sent, read only.

#include "admin/ui/first_show_dialog.h"
#include "shell/commands/services.h"
#include "platform/db/transaction.h"

class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class TForm27 : public admin::FirstShowDialog {
    Q_OBJECT
public:
    explicit TForm27(shell::Services& services, QWidget* parent = nullptr);

    void FormShow() override { Interogare(); }
    void Interogare();   // on show and on "&Actualizare"

    platform::ui::Grid* cxGrid1;   // its footer counts the messages and sums their cost
    QPushButton* BitBtn2;   // "&Actualizare"
    QPushButton* BitBtn1;   // "&Iesire"

private:
    shell::Services& services_;
    platform::db::Transaction rTrans_;
};

} // namespace admin
