#pragma once
// TForm27 "Centralizator notificari SMS": the messages sent, read only.

#include "admin/ui/first_show_dialog.h"
#include "admin/ui/network_commands.h"
#include "platform/db/transaction.h"


class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

class TForm27 : public admin::ui::FirstShowDialog {
    Q_OBJECT
public:
    explicit TForm27(admin::LegaturiRetea& l, QWidget* parent = nullptr);

    void FormShow() override { Interogare(); }
    void Interogare();   // on show and on "&Actualizare"

    QTableView* cxGrid1;
    QStandardItemModel* model;
    QLabel* lTotaluri;   // the footer: number of rows and total cost
    QPushButton* BitBtn2;   // "&Actualizare"
    QPushButton* BitBtn1;   // "&Iesire"

private:
    admin::LegaturiRetea& l_;
    kdb::Transaction rTrans_;
};
