#pragma once
// TForm367 "Stocuri raportate la o perioada": per item and the ticked details,
// the opening stock, receipts, issues and closing stock of a period.

#include "stock/ui/stock_report_window.h"

#include <array>

class QAction;
class QButtonGroup;
class QCheckBox;

namespace stock {

class TForm367 : public StockReportWindow {
    Q_OBJECT
public:
    explicit TForm367(shell::Services& services);

    void InterogareStocNew();
    void LMDButton15Click();   // "&Fisa de magazie"

    QLineEdit* dxEdit1;   // "Cod articol"
    QLineEdit* dxEdit3;   // "Denumire articol"
    QLineEdit* dxEdit5;   // "Cod bare"
    QLineEdit* dxEdit2;   // "Filtru gest. cont."
    QLineEdit* dxEdit4;   // "Furnizor"
    QLineEdit* cxTextEdit2;   // "Gestionar"
    QLineEdit* cxTextEdit3;   // "Obiectiv"
    QLineEdit* cxDateEdit2;   // "De la data"
    QLineEdit* cxDateEdit1;   // "Pina la data"
    QCheckBox* cxCheckBox2;   // "Raportat la data receptiei"
    std::array<QCheckBox*, 8> detal{};
    QButtonGroup* LMDRadioGroup1;
    QPushButton* bActualizare;
    QPushButton* LMDButton3;    // "&Tipareste"
    QPushButton* LMDButton4;    // "&Centralizator val."
    QPushButton* LMDButton5;    // "Lista inventar"
    QPushButton* cxButton1;     // "Actualizeaza pret din luna"
    QPushButton* LMDButton15;   // "&Fisa de magazie"
    QPushButton* AdvGlowButton1;   // "Export in Excel"
    QAction* Storneazastoculnegativ1;
    QAction* Exportininventar1;
    platform::ui::Grid* grid;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool allWarehouses_ = true, allGroups_ = true, groupsByMainGroup_ = false;
};

} // namespace stock
