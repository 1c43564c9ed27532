#pragma once
// TForm768 "Lista de preturi": loads a worksheet, shows it, and on "Procesare"
// appends to the price list editor one line per row whose item (by name, or by
// code when the name is empty) or service (by name) is found.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace platform::files { class Workbook; }

namespace catalog {

class TForm576;

class TForm768 : public QDialog {
    Q_OBJECT
public:
    TForm768(shell::Services& services, TForm576& editor, QWidget* parent = nullptr);
    ~TForm768() override;

    QLineEdit* cxButtonEdit1;     // "Incarca fisierul"
    QTableWidget* excel;
    QComboBox *cxComboBox1, *cxComboBox2, *cxComboBox4;   // code, name, price columns
    QRadioButton *cxRadioButton1, *cxRadioButton2;       // items, services
    QPushButton *LMDButton10, *cxButton2;
    QProgressBar* pt;

    // Loads the file into the view; false (with the message shown) when it cannot be read.
    bool incarcaFisier(const QString& cale);
    void Procesare();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void alegeFisier();
    shell::Services& s_;
    TForm576& editor_;
    platform::db::Transaction rTrans_;
    std::unique_ptr<platform::files::Workbook> fisier_;
};

} // namespace catalog
