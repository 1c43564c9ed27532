#pragma once
// TForm828 "Volum achizitii/productie perioada selectata": what came in over
// a period from receptions, production handovers and initial stocks.

#include "stock/ui/stock_report_window.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QPlainTextEdit;

namespace stock {

class TForm828 : public StockReportWindow {
    Q_OBJECT
public:
    explicit TForm828(shell::Services& services);

    void InterogareIntrariStoc();

    QLineEdit* eDeLaData;
    QLineEdit* ePinaLaData;
    QComboBox* cOptiunePreturi;
    QCheckBox* cFurnizor;
    QCheckBox* cLucrare;
    QCheckBox* cPretUnitar;
    QCheckBox* cData;
    QCheckBox* cTipDocument;
    QPushButton* bActualizare;
    QPushButton* bFiltruCod;
    QPushButton* bTipareste;
    QPushButton* bExport;
    QFrame* panouCoduri;
    QPlainTextEdit* eCoduri;
    QPushButton* bAplica;
    QPushButton* bIesirePanou;
    platform::ui::Grid* grid;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace stock
