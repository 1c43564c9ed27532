#pragma once
// TForm153 "Generator coduri de bare": a spreadsheet's rows as barcode image
// files, one per data row, with a preview of the row under the cursor.

#include "shell/commands/services.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace catalog {

class TForm153 : public QWidget {
    Q_OBJECT
public:
    explicit TForm153(shell::Services& services, QWidget* parent = nullptr);

    // The sheet's rows (header first) shown in the sheet view.
    void incarcaFoaia(const std::vector<QStringList>& randuri);
    // "Procesare".
    void LMDButton10Click();

    QLineEdit* cxButtonEdit1;   // the spreadsheet file
    QComboBox *cxComboBox2, *cxComboBox1;   // kind, separator
    QLineEdit* cale;             // output folder
    QTableWidget* excel;
    QLabel* Image1;
    QPushButton *LMDButton10, *bIesire;

private:
    void previzualizeaza(int rand);
    shell::Services& s_;
    std::vector<QStringList> foaie_;
};

} // namespace catalog
