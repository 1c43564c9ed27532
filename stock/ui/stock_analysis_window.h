#pragma once
// The frame of the pivot windows: the filter bar (Enter in any box queries),
// the pivot of the rows, whose fields the user arranges, above the rows
// themselves, and the pivot's export.

#include "platform/ui/pivot_table.h"
#include "stock/stock_analysis.h"
#include "stock/ui/stock_report_window.h"

namespace platform::ui { class PivotFields; class PivotView; }

namespace stock {

class StockAnalysisWindow : public StockReportWindow {
    Q_OBJECT
public:
    void Interogare();

    QLineEdit* eCodArticol;
    QLineEdit* eDenumire;
    QLineEdit* eGestiune;
    QLineEdit* eGestCont;
    QLineEdit* eFurnizor;
    QPushButton* bExport;
    platform::ui::PivotFields* pivotFields;
    platform::ui::PivotView* pivot;
    platform::ui::Grid* grid;

protected:
    struct Design {
        QStringList rowFields;      // down the side
        QStringList columnFields;   // across the top, outer first
        QString valueField;         // summed
        ExportSetup exportSetup;
        QString layoutFile = {};    // in the documents folder; empty: the design each time
        bool filterBar = true;
    };
    StockAnalysisWindow(shell::Services& services, const char* name, const QString& caption,
                        QVector<platform::ui::GridColumn> columns, Design design);
    // The pivot as it stands, after the user's arrangement.
    void showPivot();
    // The window's query under the filter bar.
    virtual void prepare(platform::db::Query& q, const AnalysisFilter& f) = 0;
    void showEvent(QShowEvent* e) override;

private:
    Design design_;
};

// TForm570 "Analiza stocuri": received, issued and left per lot.
class TForm570 : public StockAnalysisWindow {
    Q_OBJECT
public:
    explicit TForm570(shell::Services& services);

protected:
    void prepare(platform::db::Query& q, const AnalysisFilter& f) override;
};

// TForm571 "Analiza intrari": what was received.
class TForm571 : public StockAnalysisWindow {
    Q_OBJECT
public:
    explicit TForm571(shell::Services& services);
    QPushButton* bTipareste;

protected:
    void prepare(platform::db::Query& q, const AnalysisFilter& f) override;
};

// TForm572 "Analiza iesiri": the issues of the working year.
class TForm572 : public StockAnalysisWindow {
    Q_OBJECT
public:
    explicit TForm572(shell::Services& services);

protected:
    void prepare(platform::db::Query& q, const AnalysisFilter& f) override;
};

} // namespace stock
