#pragma once
// TForm184 "Ultimul pret de achizitie / prestabilit stocuri": per item, the
// lot that carries its last purchase or preset price.

#include "stock/ui/stock_report_window.h"

namespace stock {

class TForm184 : public StockReportWindow {
    Q_OBJECT
public:
    explicit TForm184(shell::Services& services);

    void InterogareLastPrice();

    QPushButton* bActualizare;
    QPushButton* bTipareste;
    QPushButton* bExport;
    platform::ui::Grid* grid;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace stock
