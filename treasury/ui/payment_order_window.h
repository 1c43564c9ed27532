#pragma once
// TForm277 "Ordine de plata - plati": an outgoing payment order, new or
// modified: the paying account, the payee and his bank, the accounts, the
// amounts in lei and in currency, and what the payment settles and closes.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"
#include "treasury/payment_order.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class ButtonEdit;
class Grid;
} // namespace platform::ui

namespace treasury {

using platform::ui::ButtonEdit;

class TForm277 : public QWidget {
    Q_OBJECT
public:
    explicit TForm277(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int mod) { o_.modificare = mod; }
    Q_INVOKABLE void SeteazaModApelare(int mod) { modApelare_ = mod; }
    Q_INVOKABLE void SeteazaAprobat(int a) { o_.aprobat = a == 1; }
    void SeteazaIdDoc(int id) { o_.idDoc = id; }
    void SeteazaIdJurnCont(int id) { o_.idJurnCont = id; }
    void SeteazaAreNota(int are) { o_.areNotaContabila = are == 1; }
    void SeteazaStatusOrdin(const QString& s) { o_.statusOrdin = s; }
    void SeteazaIdPartener(int id) { o_.idPartener = id; }
    void SeteazaIdPartenerCorespondent(int id) { o_.idPartenerCorespondent = id; }
    void SeteazaIdLucrare(int id) { o_.idLucrare = id; }

    // The register's hand-over: every field of `o` into the window.
    void incarca(const PaymentOrder& o);
    // The order as the window holds it now.
    PaymentOrder ordin() const;
    int idDoc() const { return o_.idDoc; }

    void CalculCurs();
    void LMDButton1Click();   // "&Salveaza"
    void alegeFacturi();      // "&Alegeti factura ..."
    void valideazaAutomat();  // "&Valideaza automat facturile"
    void stergeFacturi();     // "S&terge"
    // What the pickers hand over.
    void adaugaFactura(const AllocationLine& l);
    void alegeContBancar(int idCont, const QString& cod, const QString& cont, const QString& banca, int idNota, int nrNota,
                         bool plataCredit, int idContContabil, const QString& contContabil);
    void alegeBeneficiar(const shell::PickedRow& r);
    void alegeCorespondent(int id, const QString& denumire);
    void alegeCont(int camp, int id, const QString& simbol);
    void alegeCategorieRand(int id, const QString& cod, const QString& denumire);
    void alegeCategorieComision(int id, const QString& cod, const QString& denumire);

    QLineEdit* dxEdit1;            // "Nr. doc."
    QCheckBox* LMDCheckBox1;       // "Nr. generat manual"
    QDateEdit* dxDateEdit1;        // "Data"
    ButtonEdit* cxButtonEdit1;     // "Cod cont bancar"
    ButtonEdit* dxEdit9;           // "Contul  bancar din care se face plata"
    QLineEdit* dxEdit10;           // "Banca"
    QComboBox* cxLookupComboBox2;  // "Moneda"
    QPushButton* cxButton4;        // "&Curs BNR"
    QDoubleSpinBox* cxCurrencyEdit5;   // "Curs valutar"
    ButtonEdit* dxEdit2;           // "Beneficiar"
    QLineEdit* dxEdit11;           // "Cod fiscal"
    QLineEdit* dxEdit7;            // "In contul"
    QLineEdit* dxEdit8;            // "La banca"
    QLineEdit* cxTextEdit1;        // "Cod SWIFT"
    ButtonEdit* dxEdit4;           // "Cont debitor"
    ButtonEdit* dxEdit5;           // "Cont creditor"
    ButtonEdit* cxButtonEdit4;     // "Cont viramente interne"
    QDoubleSpinBox* dxCurrencyEdit1;   // "Suma in RON"
    QDoubleSpinBox* cxCurrencyEdit4;   // "Suma in valuta"
    QLineEdit* dxEdit3;            // "Suma in litere"
    ButtonEdit* cxButtonEdit9;     // "Partener corespondent"
    QDoubleSpinBox* cxCurrencyEdit3;   // "Nr. nota contabila"
    ButtonEdit* cxButtonEdit2;     // "Cont comision bancar"
    QDoubleSpinBox* cxCurrencyEdit2;   // "Comision bancar (RON)"
    QDoubleSpinBox* cxCurrencyEdit6;   // "Comision bancar in valuta"
    ButtonEdit* cxButtonEdit7;     // "Contul de gestiune"
    ButtonEdit* cxButtonEdit8;     // "Clasificarea"
    ButtonEdit* cxButtonEdit6;     // "Centrul de cost"
    ButtonEdit* cxButtonEdit10;    // "Cod categorie comision"
    QLineEdit* cxTextEdit2;        // the commission category's name
    QLineEdit* dxEdit6;            // "Reprezentand"
    QLineEdit* cxTextEdit3;        // "Ordonator"
    QLineEdit* cxTextEdit4;        // "Planificari la plata"
    ButtonEdit* cxButtonEdit3;     // "Obiectiv/Lucrare"
    QComboBox* cxLookupComboBox1;  // "Actionar"
    QCheckBox* cxCheckBox2;        // "Surse proprii"
    QCheckBox* cxCheckBox1;        // "Dividende"
    QCheckBox* cxCheckBox3;        // "Genereaza nota contabila"
    platform::ui::Grid* factTableView1;
    platform::ui::Grid* repCateg;
    platform::ui::Grid* planNecesare;
    platform::ui::Grid* datplan;
    QPushButton* alegeFactura;
    QPushButton* stergeFactura;
    QPushButton* valideazaAutomatFacturile;
    QPushButton* adaugaCategorie;
    QPushButton* stergeCategorie;
    QPushButton* adaugaNecesar;
    QPushButton* adaugaPlan;
    QPushButton* LMDButton1;       // "&Salveaza"
    QPushButton* LMDButton2;       // "&Iesire"
    QDoubleSpinBox* cxCurrencyEdit7;   // "Ramas de justificat (valuta)"
    QDoubleSpinBox* cxCurrencyEdit1;   // "Ramas de justificat (RON)"

    enum Cont { ContDebit, ContCredit, ContViramente, ContComision };

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* construiesteAntet();
    QWidget* construiesteGrilele();
    void legaAntetul();
    void valoriImplicite();
    void numarPropus();
    void cautaContBancar(const QString& cod);
    void cautaContContabil(int camp);
    void cautaBeneficiar();
    void cautaNota();
    void cursBnr();
    void sumaModificata(bool lei);
    void afiseazaSumele();
    void afiseazaGrilele();
    void incarcaListele();
    QString simbolMoneda() const;
    void citesteAntetul(PaymentOrder& o) const;
    void scrieIni();

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    PaymentOrder o_;
    int modApelare_ = 0;
    bool afisare_ = false;   // controls being filled by the program: no recalculation
};

} // namespace treasury
