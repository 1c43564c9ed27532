#pragma once
// TForm42 "Societate noua": collects a new company's data and creates it, then
// makes it the working company.

#include "admin/company_create.h"
#include "platform/ui/unsaved_edits.h"
#include "shell/commands/services.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace admin {

class TForm42 : public QWidget {
    Q_OBJECT
public:
    explicit TForm42(shell::Services& services, QWidget* parent = nullptr);

    void FormShow();
    void cxTextEdit13Exit();
    void cxLookupComboBox1Exit();
    void cxButton2Click();
    void BitBtn1Click();
    admin::DateSocietateNoua Date() const;

    // The health-insurance houses, in list order, and what the list shows for each.
    static const QStringList& CaseSanatate();
    static QString DenumireCasaSanatate(const QString& cod);

    QLineEdit* cxTextEdit13;
    QComboBox* cxComboBox1;   // year
    QComboBox* cxComboBox2;   // month
    QLineEdit *cxTextEdit5, *cxTextEdit6, *cxTextEdit8, *cxTextEdit12;
    QDoubleSpinBox* cxCurrencyEdit1;
    QComboBox* cxLookupComboBox1;
    QDoubleSpinBox* cxCurrencyEdit2;
    QLineEdit *cxTextEdit3, *cxTextEdit2, *cxTextEdit4, *cxTextEdit9, *cxTextEdit10, *cxTextEdit11;
    QLineEdit *cxTextEdit14, *cxTextEdit17, *cxTextEdit18;
    QLineEdit *cxTextEdit26, *cxTextEdit7, *cxTextEdit27;
    QComboBox* cxComboBox5;
    QDoubleSpinBox* cxCurrencyEdit3;
    QLineEdit *cxTextEdit15, *cxTextEdit19;
    QLineEdit *cxTextEdit16, *cxTextEdit20, *cxTextEdit21, *cxTextEdit22, *cxTextEdit23;
    std::array<QLineEdit*, 6> conturi;   // cxTextEdit24, 28, 30, 32, 34, 36
    std::array<QLineEdit*, 6> banci;     // cxTextEdit25, 29, 31, 33, 35, 37
    QLineEdit* cale;
    QPushButton* bAlegeCale;
    QPushButton* cxButton2;
    QLineEdit *cxTextEdit1, *cxTextEdit39, *cxTextEdit38;
    QComboBox *cxComboBox3, *cxComboBox4;
    QCheckBox *cxCheckBox1, *cxCheckBox2;
    QTabWidget* pagini;   // the company, contact, accounts and database fields
    QPlainTextEdit* logluna;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* e) override;
    // refused while the creation runs (the log repaints in between its steps);
    // asks first when the fields hold edits
    void closeEvent(QCloseEvent* e) override;

private:
    void incarcaCoduriCaen();
    bool ruleaza_ = false;

    shell::Services& s_;
    shell::AlegereSocietate& alegere_;
    platform::ui::UnsavedEdits modificari_;   // against the fields as shown, or as the creation used them
};

} // namespace admin
