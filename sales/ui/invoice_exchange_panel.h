#pragma once
// The register's exchange-file commands: the export panel (cxTabControl11:
// month and year of the invoices written to the file) and the import of such
// a file into the current company.

#include "platform/db/transaction.h"
#include "platform/ui/floating_panel.h"
#include "shell/commands/services.h"

#include <functional>

class QRadioButton;
class QSpinBox;

namespace sales {

class TForm51;

class InvoiceExportPanel : public platform::ui::FloatingPanel {
    Q_OBJECT
public:
    InvoiceExportPanel(TForm51& registru, shell::Services& services);

    void cxButton12Click();   // "Export facturi .xml": the panel on the working month
    void cxButton15Click();   // "&Salveaza"

    // The file the document goes to, empty when the user cancels; replaced by tests.
    std::function<QString()> alegeFisier;

    QSpinBox* cxCurrencyEdit1;   // "Luna"
    QSpinBox* cxCurrencyEdit3;   // "Anul"
    QRadioButton* cxRadioButton1;
    QPushButton* cxButton15;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
};

// "Import facturi .xml" of the register: the file chosen through the file
// dialogs of `services`, the register listed again at the end.
void importaFacturiXml(TForm51& registru, shell::Services& services);

}  // namespace sales
