#pragma once
// What the minimum-stock and the safety-stock windows share: the filter bar
// ("Filtru...", "Cauta dupa...", "Numai de achizitionat/fabricat",
// "&Actualizare"), the item grid with its proposals, print and export.

#include "stock/minimum_stock.h"
#include "stock/ui/stock_report_window.h"

class QCheckBox;
class QComboBox;

namespace stock {

class LevelStockWindow : public StockReportWindow {
    Q_OBJECT
public:
    void InterogareStocParam();

    QLineEdit* eFiltru;
    QComboBox* cCautaDupa;
    QCheckBox* cNumaiDeAchizitionat;
    QPushButton* bActualizare;
    QPushButton* bTipareste;
    QPushButton* bExport;
    platform::ui::Grid* grid;

protected:
    LevelStockWindow(shell::Services& services, const char* name, const QString& caption,
                     void (*prepare)(platform::db::Query&, const LevelStockFilter&));

private:
    void (*prepare_)(platform::db::Query&, const LevelStockFilter&);
};

} // namespace stock
