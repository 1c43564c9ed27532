#pragma once
// TForm367 "Stocuri raportate la o perioada": per item and the ticked details,
// the opening stock, receipts, issues and closing stock of a period.

#include "stock/stock_report_period.h"
#include "stock/ui/stock_report_window.h"

#include <array>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;

namespace platform::report { class Report; }

namespace stock {

class TForm367 : public StockReportWindow {
    Q_OBJECT
public:
    explicit TForm367(shell::Services& services);

    void InterogareStocNew();
    void LMDButton15Click();   // "&Fisa de magazie"
    void LMDButton4Click();    // "&Centralizator val."
    void LMDButton5Click();    // "Lista inventar"
    void cxButton1Click();     // "Actualizeaza pret din luna"
    void Storneazastoculnegativ1Click();
    void Exportininventar1Click();
    void cxButtonEdit1PropertiesButtonClick();
    void BitBtn5Click();       // the panel's "&Salveaza"
    void BitBtn4Click();       // the panel's "I&esire"
    void cxButton12Click();    // "Co&misie inventar"
    void cxButton11Click();    // "Inc&hide"
    void SeteazaIdInventar(int id);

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

    // "Comisia de inventariere", printed on the inventory list
    QGroupBox* comisie;
    std::array<QLineEdit*, 9> cxTextEditComisie{};   // cxTextEdit21 to cxTextEdit29
    QLineEdit* cxTextEdit1;    // "Data inventar"
    QCheckBox* cxCheckBoxEgale;   // "Cant. si valori egale"
    QPushButton* cxButton12;
    QPushButton* cxButton11;

    // the panel "Inventar"
    QGroupBox* inventar;
    QLineEdit* cxButtonEdit1;
    QPushButton* BitBtn5;
    QPushButton* BitBtn4;

protected:
    void showEvent(QShowEvent* e) override;

private:
    PeriodStockFilter filter() const;
    void buildCommission();
    void buildStocktakingPanel();
    // A report of the shell's modules with the company header, in the preview.
    void previewReport(platform::report::Report& r);

    bool allWarehouses_ = true, allGroups_ = true, groupsByMainGroup_ = false;
    int idInventar_ = 0;
    platform::db::Transaction wTr_;
};

// The stocktaking picker's choice (mode 1) goes into the open window.
void registerPeriodStockPickers(shell::Services& services);

} // namespace stock
