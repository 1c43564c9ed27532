#pragma once
// TForm915 "Stocuri corpuri regulatoare": the stock of the items of the
// important-stock configuration, by class and by item.

#include "stock/ui/stock_report_window.h"

class QTabWidget;

namespace stock {

class TForm915 : public StockReportWindow {
    Q_OBJECT
public:
    explicit TForm915(shell::Services& services);

    void InterogareStocDupaClasificare();
    void InterogareStocDupaCodArticol();

    QPushButton* bActualizare;
    QPushButton* bExpandare;
    QPushButton* bCompactare;
    QPushButton* bTipareste;
    QPushButton* bExport;
    QTabWidget* tabs;
    platform::ui::Grid* gridClasificare;
    platform::ui::Grid* gridArticol;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace stock
