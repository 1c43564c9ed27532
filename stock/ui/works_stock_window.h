#pragma once
// The stock by works and objectives: TForm917 per works and contract,
// TForm918 per works, contract and item; one value (and quantity) column per
// year of receipt, built when the grid is rebuilt.

#include "platform/db/transaction.h"
#include "stock/ui/stock_report_window.h"

namespace stock {

class WorksStockWindow : public StockReportWindow {
    Q_OBJECT
public:
    void Prelucrare();   // AdvGlowButton9Click
    void InterogareStocObiective();

    QPushButton* AdvGlowButton9;   // "Prelucrare"
    QPushButton* bActualizare;
    QPushButton* bTipareste;
    QPushButton* bExport;
    platform::ui::Grid* grid;

protected:
    WorksStockWindow(shell::Services& services, const char* name, const QString& caption, bool detailed);

private:
    QVector<platform::ui::GridColumn> designedColumns() const;
    bool detailed_;
    platform::db::Transaction wTr_;
};

class TForm917 : public WorksStockWindow {
    Q_OBJECT
public:
    explicit TForm917(shell::Services& services);

protected:
    void showEvent(QShowEvent* e) override;
};

class TForm918 : public WorksStockWindow {
    Q_OBJECT
public:
    explicit TForm918(shell::Services& services);
};

} // namespace stock
