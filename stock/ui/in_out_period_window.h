#pragma once
// TForm791 "Situatia stocurilor raportat la o perioada": per lot attributes,
// the opening stock, entries, issues and closing stock of an entry window and
// an issue window.

#include "stock/ui/stock_report_window.h"

class QCheckBox;

namespace stock {

class TForm791 : public StockReportWindow {
    Q_OBJECT
public:
    explicit TForm791(shell::Services& services);

    void PrelucrareStocuri();

    QLineEdit* eIntrariDe;
    QLineEdit* eIntrariPana;
    QLineEdit* eIesiriDe;
    QLineEdit* eIesiriPana;
    QCheckBox* cDoarIesiri;
    QPushButton* bPrelucrare;
    QPushButton* bExport;
    platform::ui::Grid* grid;
};

} // namespace stock
