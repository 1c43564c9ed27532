#pragma once
// TForm349 "Nr. de intrari in stoc raportat la cantitate a produselor ...":
// per item, how many reception lots came in a working month (or in all) and
// their quantity, with the selected item's lots beside.

#include "stock/ui/stock_report_window.h"

class QCheckBox;

namespace stock {

class TForm349 : public StockReportWindow {
    Q_OBJECT
public:
    explicit TForm349(shell::Services& services);

    void InterogareLuna();
    void InterogareNrIntrari();
    void InterogarePozitii();

    QLineEdit* eFiltru;
    QCheckBox* cToateLunile;
    platform::ui::Grid* gridArticole;
    platform::ui::Grid* gridPozitii;
    platform::ui::Grid* gridLuni;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // the current month row's bounds; invalid with "Toate lunile"
    std::pair<QDate, QDate> period() const;
};

} // namespace stock
