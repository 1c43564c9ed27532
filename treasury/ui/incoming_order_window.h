#pragma once
// TForm106 "Ordin de plata- incasari": an incoming payment order, new or
// modified: the header with its lookups, the open invoices it settles, its
// split over treasury categories and the cash-flow plans it closes.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"
#include "treasury/incoming_order.h"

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

class TForm106 : public QWidget {
    Q_OBJECT
public:
    explicit TForm106(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int mod) { o_.modificare = mod; }
    Q_INVOKABLE void SeteazaModApelare(int mod) { modApelare_ = mod; }
    void SeteazaIdDoc(int id) { o_.idDoc = id; }
    void SeteazaIdPartener(int id) { o_.idPartener = id; }
    void SeteazaDenumirePartener(const QString& d) { denumirePartener_ = d; }
    void SeteazaIdContBancar(int id) { o_.idContBancar = id; }
    void SeteazaCodBanca(const QString& cod) { o_.codBanca = cod; }
    void SeteazaIdNota(int id) { o_.idNota = id; }
    void SeteazaIdContDebit(int id) { o_.idContDebit = id; }
    void SeteazaIdContCredit(int id) { o_.idContCredit = id; }
    void SeteazaIdContViramente(int id) { o_.idContViramente = id; }
    void SeteazaIdContComision(int id) { o_.idContComision = id; }
    void SeteazaIdCategComision(int id) { o_.idCategComision = id; }
    void SeteazaIdCentruCost(int id) { o_.idCentruCost = id; }
    void SeteazaIdClasificare(int id) { o_.idClasificare = id; }
    void SeteazaIdContGest(int id) { o_.idContGest = id; }
    void SeteazaIdLucrare(int id) { o_.idLucrare = id; }
    void SeteazaIdContract(int id) { o_.idContract = id; }
    void SeteazaIdPartenerCorespondent(int id) { o_.idPartenerCorespondent = id; }
    void SeteazaDenumirePartenerCorespondent(const QString& d) { denumireCorespondent_ = d; }
    void SeteazaIdJurnCont(int id) { o_.idJurnCont = id; }
    void SeteazaAreNotaContabila(bool are) { o_.areNotaContabila = are; }
    void SeteazaNrOrdin(int nr) { o_.nrOrdin = nr; }
    void SeteazaAprobat(int a) { o_.aprobat = a == 1; }

    // The register's hand-over: every field of `o` into the window.
    void incarca(const IncomingOrder& o);
    // The order as the window holds it now.
    IncomingOrder ordin() const;
    int idDoc() const { return o_.idDoc; }
    int contractId() const { return o_.idContract; }

    void CalculCurs();
    void LMDButton1Click();   // "&Salveaza"
    void alegeFacturi();      // "&Alegeti factura ..."
    void valideazaAutomat();  // "&Valideaza automat facturile"
    void stergeFacturi();     // "S&terge"
    // What the pickers hand over.
    void adaugaFactura(const AllocationLine& l, const QString& nrContract, int idContract, const QString& contBancarPlatitor);
    void alegeContBancar(const shell::PickedRow& r);
    // `golesteBanca`: the payer's bank fields are emptied before its bank account is written.
    void alegePlatitor(const shell::PickedRow& r, bool golesteBanca);
    void alegeCorespondent(int id, const QString& denumire);
    void alegeCont(int camp, int id, const QString& simbol);
    void alegeCategorieRand(int id, const QString& cod, const QString& denumire);
    void alegeCategorieComision(int id, const QString& cod, const QString& denumire);

    QLineEdit* dxEdit1;            // "Nr. doc."
    QCheckBox* LMDCheckBox1;       // "Nr. generat manual"
    QDateEdit* dxDateEdit1;        // "Data"
    ButtonEdit* cxButtonEdit1;     // "Cod cont bancar"
    ButtonEdit* dxEdit9;           // "Contul bancar in care se face incasarea"
    QLineEdit* dxEdit10;           // "Banca"
    QComboBox* cxLookupComboBox2;  // "Moneda"
    QPushButton* cxButton4;        // "&Curs BNR"
    QDoubleSpinBox* cxCurrencyEdit5;   // "Curs valutar"
    ButtonEdit* dxEdit2;           // "Platitor (client)"
    QLineEdit* dxEdit11;           // "Cod fiscal"
    QLineEdit* dxEdit7;            // "Din contul"
    QLineEdit* dxEdit8;            // "De la  banca"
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
    QLineEdit* dxEdit6;            // "Reprezentind"
    ButtonEdit* cxButtonEdit3;     // "Obiectiv/Lucrare"
    QLineEdit* cxTextEdit3;        // "Ordonator incasare"
    ButtonEdit* cxButtonEdit5;     // "Nr. contract comercial"
    QCheckBox* cxCheckBox2;        // "Surse proprii"
    QCheckBox* cxCheckBox3;        // "Genereaza nota contabila"
    platform::ui::Grid* factTableView1;
    platform::ui::Grid* repCateg;
    platform::ui::Grid* datplan;
    QPushButton* alegeFactura;
    QPushButton* stergeFactura;
    QPushButton* valideazaAutomatFacturile;
    QPushButton* facturiProforme;
    QPushButton* adaugaCategorie;
    QPushButton* stergeCategorie;
    QPushButton* adaugaPlan;
    QPushButton* stergePlan;
    QPushButton* LMDButton1;       // "&Salveaza"
    QPushButton* LMDButton2;       // "&Iesire"
    QDoubleSpinBox* cxCurrencyEdit7;   // "Ramas de justificat (valuta)"
    QDoubleSpinBox* cxCurrencyEdit1;   // "Ramas de justificat (RON)"

    enum Cont { ContDebit, ContCredit, ContViramente, ContComision };

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construiesteAntet(QWidget* antet);
    QWidget* construiesteGrilele();
    void legaAntetul();
    void valoriImplicite();
    void numarPropus();
    void cautaContBancar(const QString& cod, bool exact);
    void cautaContContabil(int camp);
    void cautaPartener(bool corespondent);
    void cautaNota();
    void cautaCodAnalitic(ButtonEdit* edit, const QString& sql, const char* coloanaId, int& tinta);
    void cautaCategorieComision();
    void cursBnr();
    void sumaRonModificata();
    void sumaValutaModificata();
    void cursModificat();
    void afiseazaSumele();
    void afiseazaFacturile();
    void afiseazaCategoriile();
    void afiseazaPlanurile();
    void recalculeazaRamas();
    void incarcaMonedele();
    QString simbolMoneda() const;
    void citesteAntetul(IncomingOrder& o) const;
    void scrieIni();

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    IncomingOrder o_;
    int modApelare_ = 0;
    QString denumirePartener_, denumireCorespondent_;
    bool afisare_ = false;   // controls being filled by the program: no recalculation
};

} // namespace treasury
