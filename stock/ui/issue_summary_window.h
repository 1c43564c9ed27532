#pragma once
// TForm942 "Centralizator iesiri": the issue rows of the working year.

#include "stock/ui/stock_report_window.h"

class QCheckBox;

namespace stock {

class TForm942 : public StockReportWindow {
    Q_OBJECT
public:
    explicit TForm942(shell::Services& services);

    void InterogareIesiri();

    QCheckBox* cTotiAnii;
    QPushButton* bReactualizare;
    QPushButton* bExport;
    platform::ui::Grid* grid;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace stock
