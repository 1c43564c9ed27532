#pragma once
// The compensation windows: TForm132 "Compensari (RON)" and TForm842
// "Compensari (Valuta)", the same window with the currency columns, rate and
// currency box in the second. A supplier's payables against a client's
// receivables, saved as one compensation.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"
#include "treasury/compensation.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class ButtonEdit; class Grid; }
namespace shell { class PickedRow; }

namespace treasury {

class CompensationWindow : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void SeteazaModificare(int mod) { c_.modificare = mod; }
    void SeteazaIdFurnizor(int id) { c_.idFurnizor = id; }
    void SeteazaDenumireFurnizor(const QString& d) { denFurnizor_ = d; }
    void SeteazaIdClient(int id) { c_.idClient = id; }
    void SeteazaDenumireClient(const QString& d) { denClient_ = d; }
    void SeteazaIdContDebit(int id) { c_.idContDebit = id; }
    void SeteazaContDebit(const QString& s) { contDebit_ = s; }
    void SeteazaIdContCredit(int id) { c_.idContCredit = id; }
    void SeteazaContCredit(const QString& s) { contCredit_ = s; }
    void SeteazaIdNota(int id) { c_.idNota = id; }
    void SeteazaIdDoc(int id) { c_.idDoc = id; }
    void SeteazaIdJurnCont(int id) { c_.idJurnCont = id; }

    // The register's "&Modifica": everything of a saved compensation.
    void incarca(const Compensation& c, int nrNota);
    // A choice of the partner picker (plata: the supplier) or of the chart.
    void alegePartener(bool plata, const shell::PickedRow& r);
    bool alegeCont(bool debit, const shell::PickedRow& r);
    // An invoice chosen in the open-invoice picker.
    void adaugaFactura(bool plata, const shell::PickedRow& r);
    void CalculCurs();
    void cursBnr();        // "&Curs BNR"
    void LMDButton4Click();   // "&Salveaza"
    const Compensation& compensare() const { return c_; }

    QLineEdit* LabeledEdit1;   // "Nr. doc"
    QDateEdit* MaskEdit1;      // "din data"
    QDoubleSpinBox* cxCurrencyRon;
    QDoubleSpinBox* cxCurrencyEuro = nullptr;
    QDoubleSpinBox* cxCurrencyCurs = nullptr;
    QComboBox* cxLookupComboBox2 = nullptr;
    QPushButton* cursBnrButon = nullptr;
    QDoubleSpinBox* cxCurrencyEdit2;   // "Nr. nota contabila"
    platform::ui::ButtonEdit* cxButtonEdit1;   // supplier
    platform::ui::ButtonEdit* cxButtonEdit3;   // "Cont debitor"
    platform::ui::ButtonEdit* cxButtonEdit2;   // client
    platform::ui::ButtonEdit* cxButtonEdit4;   // "Cont creditor"
    platform::ui::Grid* lav;
    platform::ui::Grid* lav1;
    QPushButton* LMDButton4;
    QPushButton* iesire;

protected:
    CompensationWindow(shell::Services& services, bool valuta, const char* nume, const char* titlu);
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void afiseaza();
    void sterge(bool plata);
    void alegeFacturi(bool plata);
    void citesteAntetul();
    int modPartener(bool plata) const;

    shell::Services& s_;
    const bool valuta_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    Compensation c_;
    QString denFurnizor_, denClient_, contDebit_, contCredit_;
    bool salvareApasata_ = false;
};

class TForm132 : public CompensationWindow {
    Q_OBJECT
public:
    explicit TForm132(shell::Services& services, QWidget* = nullptr);
};

class TForm842 : public CompensationWindow {
    Q_OBJECT
public:
    explicit TForm842(shell::Services& services, QWidget* = nullptr);
};

} // namespace treasury
