#pragma once
// TForm27 "Centralizator notificari SMS": the messages sent, read only.

#include "admin/ui/network_commands.h"
#include "platform/db/transaction.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

class TForm27 : public QDialog {
    Q_OBJECT
public:
    explicit TForm27(admin::LegaturiRetea& l, QWidget* parent = nullptr);

    void Interogare();   // on show and on "&Actualizare"

    QTableView* cxGrid1;
    QStandardItemModel* model;
    QLabel* lTotaluri;   // the footer: number of rows and total cost
    QPushButton* BitBtn2;   // "&Actualizare"
    QPushButton* BitBtn1;   // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    admin::LegaturiRetea& l_;
    kdb::Transaction rTrans_;
    bool shown_ = false;
};
