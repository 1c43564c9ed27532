#pragma once
// TForm327 "Sabloane e-mail": for each automatic notification, whether it is
// sent, to which addresses, and its introductory text.

#include "admin/ui/first_show_dialog.h"
#include "shell/commands/services.h"
#include "platform/db/transaction.h"

#include <QList>

class QPlainTextEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace admin {

class TForm327 : public admin::FirstShowDialog {
    Q_OBJECT
public:
    explicit TForm327(shell::Services& services, QWidget* parent = nullptr);

    void FormShow() override;
    void LMDButton2Click();   // "&Salveaza"
    // The "..." of "Adrese e-mail": the employee register picks the addresses.
    void lavAdresePropertiesButtonClick();

    // Columns: "Pozitia", "Modul", "Adrese e-mail" and "Activ" (both edited in
    // place); row i is template i; the message of the current row is edited
    // below the grid.
    platform::ui::Grid* cxGrid1;
    QPlainTextEdit* lavMesaj;   // "Mesaj"
    QPushButton* lavAdrese;     // "..."
    QPushButton* LMDButton2;
    QPushButton* LMDButton1;    // "&Iesire"

private:
    void showMessageOf(int row);

    shell::Services& services_;
    platform::db::Transaction wTrans_;
    QList<int> ids_;
    QStringList messages_;
    int messageRow_ = -1;
};

} // namespace admin
