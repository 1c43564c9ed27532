#pragma once
// The register's fiscal-receipt panel: the invoice's receipt printed on the
// fiscal printer and its collection recorded, and the printer's link test.

#include "platform/db/transaction.h"
#include "platform/devices/fiscal_printer.h"
#include "platform/ui/floating_panel.h"
#include "sales/fiscal_receipt.h"
#include "shell/commands/services.h"

#include <functional>
#include <memory>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;

namespace sales {

class TForm51;

class FiscalReceiptPanel : public platform::ui::FloatingPanel {
    Q_OBJECT
public:
    FiscalReceiptPanel(TForm51& registru, shell::Services& services);

    void Conectarecasademarcat1Click();   // "Conectare casa de marcat ..."
    void cxButton32Click();               // "Bon fiscal": checks, then the panel
    void cxButton34Click();               // "&Genereaza"
    Q_INVOKABLE void SeteazaIdDocBonFiscal(int id) { idDoc_ = id; }

    // The printer's server; the program's default reports it missing.
    std::function<std::unique_ptr<platform::devices::FiscalPrinter>()> casaMarcat;
    // A refusal of the printer in a plain box; replaced by tests.
    std::function<void(const QString&)> informeaza;

    QLabel* cxLabel12;
    QLabel* cxLabel13;
    QRadioButton* cxRadioButton3;   // "Numerar"
    QRadioButton* cxRadioButton4;   // "Card bancar - POS"
    QRadioButton* cxRadioButton5;   // "Numerar  si Card bancar"
    QDoubleSpinBox* cxCurrencyEdit4;
    QCheckBox* cxCheckBox15;        // "Anulat"
    QPushButton* cxButton34;

private:
    SetariCasaMarcat setari();
    ModIncasare mod() const;

    TForm51& registru_;
    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    int idDoc_ = 0;
};

}  // namespace sales
