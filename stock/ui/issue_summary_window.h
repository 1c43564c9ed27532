#pragma once
// TForm942 "Centralizator iesiri": the issue rows of the working year.
// TForm43 "Centralizator consumuri dupa productia raportata": the materials
// consumed per production order, year and month, in a pivot.

#include "stock/ui/stock_analysis_window.h"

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

class TForm43 : public StockAnalysisWindow {
    Q_OBJECT
public:
    explicit TForm43(shell::Services& services);

    void InterogareConsumDupaPredare() { Interogare(); }

    QPushButton* bTiparesteLista;

protected:
    void prepare(platform::db::Query& q, const AnalysisFilter& f) override;
};

} // namespace stock
