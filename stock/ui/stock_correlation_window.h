#pragma once
// TForm176 "Verificare corelatii stocuri": the year's issues and returns that
// disagree with the lot they come from, one tab per kind of disagreement.

#include "stock/ui/stock_report_window.h"

class QTabWidget;

namespace stock {

class TForm176 : public StockReportWindow {
    Q_OBJECT
public:
    explicit TForm176(shell::Services& services);

    void Interogari();   // the five queries, tab by tab

    QPushButton* bActualizare;
    QTabWidget* tabs;
    QVector<platform::ui::Grid*> grids;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace stock
