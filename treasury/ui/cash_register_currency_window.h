#pragma once
// TForm198 "Registru banca/ casa in valuta": the register of one currency
// account with each movement in lei and in currency and both balances carried
// from day to day; its rebuild first recomputes the months' currency turnovers.

#include "platform/db/transaction.h"
#include "platform/ui/button_edit.h"
#include "shell/commands/services.h"
#include "treasury/cash_register.h"
#include "treasury/ui/cash_register_parts.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::ui { class Grid; }

namespace treasury {

class TForm198 : public QWidget {
    Q_OBJECT
public:
    explicit TForm198(shell::Services& services, QWidget* parent = nullptr);

    void RegistruCasaVal();
    // What the chart-of-accounts picker writes (mode 208).
    void alegeCont(int id, const QString& cod, const QString& denumire, const QString& simbolMoneda);
    double sold() const { return sold_; }
    double soldVal() const { return soldVal_; }

    platform::ui::ButtonEdit* cxButtonEdit1;   // "Contul contabil"
    QLineEdit* cxTextEdit1;
    QComboBox* cxComboBox1;                    // "Titlu registru"
    QRadioButton* cxRadioButton1;              // "Toata perioada"
    QRadioButton* cxRadioButton2;              // "Numai perioada"
    QLineEdit* cxDateEdit1;                    // "De la ..."
    QLineEdit* cxDateEdit2;                    // "Pina la ..."
    QPushButton* cxButton2;                    // "&Confirmare"
    platform::ui::Grid* rg;
    QPushButton *cxButton1, *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void cautaCont();
    void perioada();
    void tipareste();

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    OptiuniPerioada perioada_;
    QString cheie_, simbolMoneda_;
    int idCont_ = 0;
    double sold_ = 0, soldVal_ = 0;
};

} // namespace treasury
