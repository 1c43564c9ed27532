#pragma once
// TForm34 "Diferente de curs valutar": the currencies of the accounts with
// the rate to revalue at, the calculation of the month's differences, and the
// save of the proposed lines as a new "DIF" note.

#include "ledger/month_end_exchange.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace platform::ui { class Grid; }

namespace ledger {

class FoaieEditabila;

class TForm34 : public QWidget {
    Q_OBJECT
public:
    explicit TForm34(shell::Services& services, QWidget* parent = nullptr);

    void cxButton9Click();       // "Curs BNR": the stored rates into the grid
    void cxButton2Click();       // "Actualizare curs BNR"
    void cxCurrencyEdit3Exit();  // the note number
    void cxButton1Click();       // "&Start calcul"
    void cxButton7Click();       // "&Salveaza"

    const QVector<DiferentaCurs>& diferenteCalculate() const { return rezultat_; }

    QDateEdit* cxDateEdit2;
    QPushButton* cxButton9;
    QCheckBox* cxCheckBox1;
    QSpinBox* cxCurrencyEdit3;
    QLineEdit* dxEdit1;
    QPushButton* cxButton1;
    QPushButton* cxButton2;
    QPushButton* cxButton7;
    QPushButton* cxButton8;
    FoaieEditabila* lav;
    platform::ui::Grid* diferente;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void arataRezultatul();
    QDate dataCursului() const;

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    ConturiDiferente conturi_;
    int idNota_ = 0;
    QVector<DiferentaCurs> rezultat_;
};

} // namespace ledger
