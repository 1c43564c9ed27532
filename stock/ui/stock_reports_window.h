#pragma once
// TForm618 "Rapoarte stocuri": the rotation of every lot, the stock by age in
// 30-day periods, and the stock summed by the month and year of receipt.

#include "platform/db/transaction.h"
#include "stock/ui/stock_report_window.h"

class QCheckBox;
class QFrame;
class QProgressBar;
class QTabWidget;

namespace stock {

class TForm618 : public StockReportWindow {
    Q_OBJECT
public:
    explicit TForm618(shell::Services& services);

    void InterogStocuri();
    void InterogStocuriVechimi();
    void InterogVitezaRotatie();
    void PrelucrareStocuri();
    void Expandare(bool expand);

    QTabWidget* tabs;
    QTabWidget* tabsVechime;
    platform::ui::Grid* gridRotatie;
    QVector<platform::ui::Grid*> gridsVechime;   // the five inner tabs
    QVector<platform::ui::Grid*> gridsLuna, gridsAn;   // tabs 3 to 6
    QCheckBox* cFaraTransferuri;
    QCheckBox* cFaraStocuriInitiale;
    QCheckBox* cStocPozitiv;
    QPushButton* bLegenda;
    QPushButton* bExport;
    QPushButton* bTipareste;
    QPushButton* bExpandare;
    QPushButton* bCompactare;
    QPushButton* bPrelucrare;
    QPushButton* bExportVechime;
    QPushButton* bTiparesteVechime;
    QPushButton* bInchideLegenda;
    QFrame* legenda;
    QProgressBar* progres;

protected:
    void showEvent(QShowEvent* e) override;

private:
    platform::db::Transaction wTr_;
};

} // namespace stock
