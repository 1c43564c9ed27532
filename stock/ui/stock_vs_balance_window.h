#pragma once
// TForm385 "Corelatii stocuri vs balanta": the value of the lots on each
// class-3 account against the account's balance, month by month.

#include "platform/db/transaction.h"
#include "stock/ui/stock_report_window.h"

class QLabel;

namespace stock {

class TForm385 : public StockReportWindow {
    Q_OBJECT
public:
    explicit TForm385(shell::Services& services);

    void InterogareDiferente();
    void Prelucrare(bool wholeYear);

    QPushButton* bPrelucrare;
    QPushButton* bPrelucrareLuna;
    QPushButton* bTipareste;
    QPushButton* bExport;
    QLabel* lProgres;
    platform::ui::Grid* grid;

protected:
    void showEvent(QShowEvent* e) override;

private:
    platform::db::Transaction wTr_;
};

} // namespace stock
