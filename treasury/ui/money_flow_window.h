#pragma once
// TForm50 "Flux trezorerie": per day of the working year, the opening balance,
// receipts, payments and closing balance of each bank account flagged for the
// money flow, one group of four columns per account.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QPushButton;

namespace platform::ui { class Grid; }

namespace treasury {

class TForm50 : public QWidget {
    Q_OBJECT
public:
    explicit TForm50(shell::Services& services, QWidget* parent = nullptr);

    void CalculSolduri();   // "&Calcul solduri luna"
    void Prelucrare();

    platform::ui::Grid* cxGrid1BandedTableView1;
    QPushButton *cxButton1, *cxButton2, *BitBtn1, *BitBtn2, *BitBtn3;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
};

} // namespace treasury
