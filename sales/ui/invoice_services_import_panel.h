#pragma once
// The import panel of the services tab: a workbook chosen and shown, the
// columns of the name, quantity, prices and description chosen, and
// "Start import" adding one service line per row of the sheet shown.

#include "platform/files/workbook.h"
#include "shell/commands/services.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace sales {

class PanouServicii;
class TForm41;

class PanouImportServicii : public QDialog {
    Q_OBJECT
public:
    PanouImportServicii(shell::Services& services, TForm41& w, PanouServicii& servicii);

    void cxButtonEdit10PropertiesButtonClick();   // the file of "Cale fisier"
    void cxButton14Click();                       // "Start import"

    QLineEdit* cxButtonEdit10;     // "Cale fisier"
    platform::ui::Grid* excel;     // the sheet shown
    QComboBox* cxComboBox5, *cxComboBox6, *cxComboBox7, *cxComboBox8, *cxComboBox9;
    QPushButton* cxButton14;
    QPushButton* cxButton13;

private:
    void arataFoaia();

    shell::Services& s_;
    TForm41& w_;
    PanouServicii& servicii_;
    std::unique_ptr<platform::files::Workbook> carte_;
};

// The services bar's "Import din fisier &XLS ..." (cxButton12) showing the panel.
QPushButton* butonImportServicii(shell::Services& services, TForm41& w, PanouServicii& servicii);

} // namespace sales
