#pragma once
// TForm52 "Situatia stocurilor fara miscare ...": the goods received in an
// entry period that had no issue in an issue period.

#include "stock/ui/stock_report_window.h"

class QTabWidget;

namespace stock {

class TForm52 : public StockReportWindow {
    Q_OBJECT
public:
    explicit TForm52(shell::Services& services);

    void InterogareStocuriFaraMiscari();

    QLineEdit* eIntrariDe;
    QLineEdit* eIntrariPana;
    QLineEdit* eIesiriDe;
    QLineEdit* eIesiriPana;
    QPushButton* bPrelucrare;
    QPushButton* bExpandare;
    QPushButton* bCompactare;
    QPushButton* bTipareste;
    QTabWidget* tabs;
    platform::ui::Grid* gridDocument;
    platform::ui::Grid* gridArticol;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace stock
