#pragma once
// The imports of opening balances from a spreadsheet: the file shown as it
// is, the columns that hold each value chosen by letter, the values written
// into the working month, and what was not found listed below the sheet.
// TForm128 "Import solduri initiale" reads one account per row; TForm364
// "Import solduri initiale parteneri" one account and partner per row.

#include "platform/db/transaction.h"
#include "setup/opening_import.h"
#include "shell/commands/services.h"

#include <QList>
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

class SheetImportWindow : public QWidget {
    Q_OBJECT
public:
    ~SheetImportWindow() override;

    // Loads the file into the sheet view; false (with the reason shown) when it cannot be read.
    bool IncarcaFisierul(const QString& path);
    void LMDButton10Click();   // "&Procesare"

    QLineEdit* cxButtonEdit1;
    QTableWidget* excel;
    QPushButton* LMDButton10;
    QList<QComboBox*> coloane;   // cxComboBox1 ... in the order of the labels
    QLabel* cxLabel8;
    QPlainTextEdit* cxMemo1;
    QPushButton* iesire;

protected:
    // `labels`: the column boxes' labels, their defaults A, B, C... in order.
    SheetImportWindow(shell::Services& services, const QString& name, const QString& title, const QStringList& labels,
                      const QString& memoHeading, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    // The import with the chosen zero-based columns.
    virtual OpeningImport importa(platform::files::Worksheet& sheet, const QList<int>& columns,
                                  const std::function<void(int, int)>& progress) = 0;

    shell::Services& s_;
    platform::db::Transaction wTrans_;

private:
    void alegeFisierul();

    std::unique_ptr<platform::files::Workbook> registru_;
};

class TForm128 : public SheetImportWindow {
    Q_OBJECT
public:
    explicit TForm128(shell::Services& services, QWidget* parent = nullptr);

protected:
    OpeningImport importa(platform::files::Worksheet& sheet, const QList<int>& columns,
                          const std::function<void(int, int)>& progress) override;
};

class TForm364 : public SheetImportWindow {
    Q_OBJECT
public:
    explicit TForm364(shell::Services& services, QWidget* parent = nullptr);

protected:
    OpeningImport importa(platform::files::Worksheet& sheet, const QList<int>& columns,
                          const std::function<void(int, int)>& progress) override;
};

} // namespace setup
