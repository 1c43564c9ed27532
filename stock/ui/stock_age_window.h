#pragma once
// TForm655 "Stocuri pana la data": the stock held at a date split by its age
// in whole months, by accounting warehouse and item or by item group.

#include "platform/db/transaction.h"
#include "stock/ui/stock_report_window.h"

class QCheckBox;
class QProgressBar;
class QTabWidget;

namespace stock {

class TForm655 : public StockReportWindow {
    Q_OBJECT
public:
    explicit TForm655(shell::Services& services);

    void PrelucrareStocuri();
    void InterogareTab(int tab);

    QLineEdit* eDataRaportare;
    QCheckBox* cDetaliatPeLuni;
    QPushButton* bPrelucrare;
    QPushButton* bTipareste;
    QPushButton* bExport;
    QProgressBar* progres;
    QTabWidget* tabs;
    QVector<platform::ui::Grid*> grids;

protected:
    void showEvent(QShowEvent* e) override;

private:
    platform::db::Transaction wTr_;
};

// The pair columns of an age grid: quantity and value per band, with the captions of `bands`.
QVector<platform::ui::GridColumn> agePairColumns(const QStringList& bands);
// The seven band captions (after "Stoc"), shared with the stock reports' age table.
QStringList sevenBandCaptions();

} // namespace stock
