#pragma once
// "Optiuni tiparire": the register's floating panel of print options, read when
// it is made (company settings, then korvane.ini) and written when its window closes.

#include "platform/ui/floating_panel.h"
#include "sales/invoice_print_options.h"

class QCheckBox;
class QComboBox;

namespace sales {

class InvoicePrintPanel : public platform::ui::FloatingPanel {
    Q_OBJECT
public:
    InvoicePrintPanel(QWidget* window, const QString& caleIni);

    OptiuniTiparire optiuni() const;
    void arata(const OptiuniTiparire& o);
    // Into korvane.ini; false when it cannot be written.
    bool salveaza() const;

    QCheckBox* LMDCheckBox4;
    QCheckBox* cxCheckBox3;
    QCheckBox* cxCheckBox4;
    QCheckBox* cxCheckBox5;
    QCheckBox* cxCheckBox6;
    QCheckBox* cxCheckBox10;
    QCheckBox* cxCheckBox11;
    QCheckBox* cxCheckBox12;
    QCheckBox* cxCheckBox9;
    QCheckBox* cxCheckBox13;
    QCheckBox* cxCheckBox16;
    QCheckBox* cxCheckBox17;
    QCheckBox* cxCheckBox18;
    QCheckBox* cxCheckBox20;
    QComboBox* cxComboBox1;   // "Model invoice"
    QComboBox* cxComboBox3;   // "Model factura"

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString caleIni_;
};

}  // namespace sales
