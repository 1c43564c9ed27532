#pragma once
// TForm933 "Incasari  borderou curier/platforma online": one remittance of a
// courier or online platform with the customer invoices it justifies and its
// split over treasury categories.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"
#include "treasury/remittance.h"

#include <QWidget>

class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class ButtonEdit; class Grid; }
namespace shell { class PickedRow; }

namespace treasury {

class TForm933 : public QWidget {
    Q_OBJECT
public:
    explicit TForm933(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int mod) { b_.modificare = mod; }
    void SeteazaIdDoc(int id) { b_.idDoc = id; }
    void SeteazaIdJurnCont(int id) { b_.idJurnCont = id; }
    void SeteazaIdDocTmp(const QString& key) { b_.idDocTmp = key; }
    void SeteazaIdContDebit(int id) { b_.idContDebit = id; }
    void SeteazaIdContCredit(int id) { b_.idContCredit = id; }
    void SeteazaIdContBancar(int id) { b_.idContBancar = id; }
    void SeteazaCodBanca(const QString& cod) { codBanca_ = cod; }
    void SeteazaIdNota(int id) { b_.idNota = id; }
    void SeteazaIdPartener(int id) { b_.idPartener = id; }
    void SeteazaDenumirePartener(const QString& d) { denPartener_ = d; }
    void SeteazaIdCategorie(int id) { b_.idCategorie = id; }

    // The register's "&Modifica": the remittance with its rows, the header category's code and name.
    void incarca(const Remittance& b, const QString& codBanca, const QString& codCategorie, const QString& denCategorie);
    // What the pickers write back.
    void alegeContBancar(const shell::PickedRow& r);
    bool alegeCont(bool debit, const shell::PickedRow& r);
    void alegePartener(const shell::PickedRow& r);
    void alegeCategorie(bool antet, const shell::PickedRow& r);
    void adaugaFactura(const shell::PickedRow& r);
    bool EfectuareNotaContabila();
    void LMDButton1Click();   // "&Salveaza"
    const Remittance& remitere() const { return b_; }

    QLineEdit* dxEdit1;
    QDateEdit* dxDateEdit1;
    platform::ui::ButtonEdit* cxButtonEdit1;   // "Cod cont bancar"
    QLineEdit* contBancar;
    platform::ui::ButtonEdit* dxEdit4;
    platform::ui::ButtonEdit* dxEdit5;
    QDoubleSpinBox* dxCurrencyEdit1;   // "Suma in RON"
    QDoubleSpinBox* cxCurrencyEdit3;   // "Nr. nota contabila"
    platform::ui::ButtonEdit* dxEdit2;
    QLineEdit* dxEdit6;                // "Reprezentind"
    platform::ui::ButtonEdit* cxButtonEdit10;   // "Cod categorie "
    QLineEdit* denCategorie;
    QDoubleSpinBox* cxCurrencyEdit1;   // "Ramas de justificat (RON)"
    platform::ui::Grid* facturi;
    platform::ui::Grid* repCateg;
    QPushButton* LMDButton5;
    QPushButton* LMDButton6;
    QPushButton* LMDButton3;
    QPushButton* cxButton5;
    QPushButton* cxButton6;
    QPushButton* LMDButton1;
    QPushButton* LMDButton2;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void afiseaza();
    void citesteAntetul();
    void cautaCodBanca();
    void cautaCategorie();
    void alegeFacturi();
    void stergeRanduri(bool categorii);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    Remittance b_;
    QString codBanca_, denPartener_, contDebit_, contCredit_;
};

} // namespace treasury
