#pragma once
// TForm128 "Import solduri initiale": a spreadsheet of opening balances shown
// as it is, the columns that hold each value chosen by letter, and the values
// written into the working month's chart; the symbols not found are listed.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace platform::files { class Workbook; }

namespace setup {

class TForm128 : public QWidget {
    Q_OBJECT
public:
    explicit TForm128(shell::Services& services, QWidget* parent = nullptr);
    ~TForm128() override;

    // Loads the file into the sheet view; false (with the reason shown) when it cannot be read.
    bool IncarcaFisierul(const QString& path);
    void LMDButton10Click();   // "&Procesare"

    QLineEdit* cxButtonEdit1;
    QTableWidget* excel;
    QPushButton* LMDButton10;
    QComboBox* cxComboBox1;   // "Cont contabil"
    QComboBox* cxComboBox2;   // "Sold initial debitor"
    QComboBox* cxComboBox3;   // "Sold initial creditor"
    QComboBox* cxComboBox4;   // "Rulaj prec. debitor"
    QComboBox* cxComboBox5;   // "Rulaj prec. creditor"
    QLabel* cxLabel8;
    QPlainTextEdit* cxMemo1;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void alegeFisierul();

    shell::Services& s_;
    platform::db::Transaction wTrans_;
    std::unique_ptr<platform::files::Workbook> registru_;
};

} // namespace setup
