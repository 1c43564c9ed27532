#pragma once
// What the two payment-order entry windows share: the header with its
// lookups and amounts, the settled-invoice and category grids with their cell
// edits, the number preview, the save's questions and the settings kept in
// the ini file. The incoming (TForm106) and outgoing (TForm277) windows add
// only what differs, described by an OrderWindowKind.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"
#include "treasury/incoming_order.h"
#include "treasury/incoming_order_checks.h"
#include "treasury/treasury_categories.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class ButtonEdit;
class Grid;
struct GridColumn;
} // namespace platform::ui

namespace treasury {

struct ContextSalvare;
using platform::ui::ButtonEdit;

// The picker modes, texts and settings that tell one order window from the other.
struct OrderWindowKind {
    const char* objectName;
    QString titlu;
    QString aplicabil;                  // the treasury categories' kind: "Plati" or "Incasari"
    QString parteaContului;             // the bank account's column saying on which side it is posted
    int modContBancar;                  // TForm508
    int modPartener, modCorespondent;   // TForm68
    std::array<int, 4> moduriConturi;   // TForm33: debit, credit, internal transfers, commission
    int modContGest, modClasificare, modCentruCost, modCategComision, modCategRand, modLucrare;
    QString generatorNumar;             // the order numbers' generator
    QString iniNumarAutomat, iniCodBancarLei, iniCodBancarValuta;
    QString constantaNota;              // the company setting ticking "Genereaza nota contabila"
    QString ordinul;                    // the order's name in the save's question
    // the open-items picker
    int modFacturi;
    QString felFacturi;
    std::array<QString, 4> titluriFacturi;
    bool contPartenerDebit;             // the partner's ledger account is the debit one
    const char* coloanaPartener;        // the invoice grid's partner caption
    bool ramasValutaLaStergere;         // deleting invoice lines leaves the currency remainder shown
};

class OrderWindow : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void SeteazaModificare(int mod) { ord_.modificare = mod; }
    Q_INVOKABLE void SeteazaModApelare(int mod) { modApelare_ = mod; }
    Q_INVOKABLE void SeteazaAprobat(int a) { ord_.aprobat = a == 1; }
    void SeteazaIdDoc(int id) { ord_.idDoc = id; }
    void SeteazaIdJurnCont(int id) { ord_.idJurnCont = id; }
    void SeteazaIdPartener(int id) { ord_.idPartener = id; }
    void SeteazaIdPartenerCorespondent(int id) { ord_.idPartenerCorespondent = id; }
    void SeteazaIdLucrare(int id) { ord_.idLucrare = id; }
    int idDoc() const { return ord_.idDoc; }

    void CalculCurs();
    virtual void LMDButton1Click() = 0;   // "&Salveaza"
    void alegeFacturi();      // "&Alegeti factura ..."
    void valideazaAutomat();  // "&Valideaza automat facturile"
    void stergeFacturi();     // "S&terge"
    // What the pickers hand over.
    void alegeContBancar(const shell::PickedRow& r);
    void alegeCorespondent(int id, const QString& denumire);
    void alegeCont(int camp, int id, const QString& simbol);
    void alegeCategorieRand(int id, const QString& cod, const QString& denumire);
    void alegeCategorieComision(int id, const QString& cod, const QString& denumire);
    void alegeLucrarea(int id, const QString& denumire);

    QLineEdit* dxEdit1;            // "Nr. doc."
    QCheckBox* LMDCheckBox1;       // "Nr. generat manual"
    QDateEdit* dxDateEdit1;        // "Data"
    ButtonEdit* cxButtonEdit1;     // "Cod cont bancar"
    ButtonEdit* dxEdit9;           // the company's bank account
    QLineEdit* dxEdit10;           // "Banca"
    QComboBox* cxLookupComboBox2;  // "Moneda"
    QPushButton* cxButton4;        // "&Curs BNR"
    QDoubleSpinBox* cxCurrencyEdit5;   // "Curs valutar"
    ButtonEdit* dxEdit2;           // the partner
    QLineEdit* dxEdit11;           // "Cod fiscal"
    QLineEdit* dxEdit7;            // the partner's bank account
    QLineEdit* dxEdit8;            // the partner's bank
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
    QLineEdit* dxEdit6;            // what the payment is for
    QLineEdit* cxTextEdit3;        // the ordering person
    ButtonEdit* cxButtonEdit3;     // "Obiectiv/Lucrare"
    QCheckBox* cxCheckBox2;        // "Surse proprii"
    QCheckBox* cxCheckBox3;        // "Genereaza nota contabila"
    platform::ui::Grid* factTableView1;
    platform::ui::Grid* repCateg;
    QPushButton* alegeFactura;
    QPushButton* stergeFactura;
    QPushButton* valideazaAutomatFacturile;
    QPushButton* adaugaCategorie;
    QPushButton* stergeCategorie;
    QPushButton* LMDButton1;       // "&Salveaza"
    QPushButton* LMDButton2;       // "&Iesire"
    QDoubleSpinBox* cxCurrencyEdit7;   // "Ramas de justificat (valuta)"
    QDoubleSpinBox* cxCurrencyEdit1;   // "Ramas de justificat (RON)"

    enum Cont { ContDebit, ContCredit, ContViramente, ContComision };

protected:
    // `ord` is the derived window's order, not yet constructed: nothing here reads it.
    OrderWindow(shell::Services& services, const OrderWindowKind& kind, IncomingOrder& ord, QWidget* parent);

    // One header place: its caption, its control and how many places it spans.
    struct CampAntet {
        const char* eticheta;
        QWidget* camp;
        int latime = 1;
    };
    // Lays the header out three places a row, `bife` on a row of their own below,
    // and the window: header, the grid tabs, the buttons with the remainders.
    void aseazaFereastra(const QList<CampAntet>& campuri, const QList<QWidget*>& bife);
    // Two controls on one header place (the first one stretching).
    QWidget* impreuna(QWidget* a, QWidget* b, QWidget* c = nullptr);
    // A grid of this window and its tab page with its buttons over it.
    platform::ui::Grid* grila(const char* nume, QVector<platform::ui::GridColumn> coloane);
    void adaugaPagina(const QString& titlu, platform::ui::Grid* g, const QList<QPushButton*>& butoane);
    // An ellipsis opening picker `nume` in mode `mod`.
    std::function<void()> picker(const char* nume, int mod);

    // The header's common fields into `o` / from `o`; the derived windows add theirs.
    virtual void citesteAntetul(IncomingOrder& o) const;
    void scrieAntetul(const IncomingOrder& o);
    // The grids and the remainders after a change of the order's lines.
    virtual void afiseazaGrilele();
    virtual void incarcaListele();
    // At the first showing, after the defaults of a new order.
    virtual void laPrimaAfisare() {}
    // The entry window closed: its register follows.
    virtual void anuntaRegistrul() = 0;
    // A single partner found by the name typed: the derived window takes it.
    virtual void partenerGasit(const shell::PickedRow& r) = 0;
    // The ellipsis buttons enabled while their pickers can open.
    virtual QList<std::pair<ButtonEdit*, const char*>> editeCuPicker() const;

    // "&Salveaza": the checks, the questions, the save in one transaction, what follows it.
    using Verificare = std::function<std::optional<EroareOrdin>(const QString& luna, const QString& an)>;
    using Scriere = std::function<void(const ContextSalvare&)>;
    void salveaza(IncomingOrder& o, const Verificare& verifica, const Scriere& scrie, const Scriere& dupa);
    // The partner typed into "dxEdit2" (or the correspondent into "cxButtonEdit9") looked up by name.
    void cautaPartener(bool corespondent);
    // The payer/payee's first bank account that is not blocked into the bank fields.
    void contulPartenerului(int idPartener);
    void golesteBancaPartenerului();
    void recalculeazaRamas();
    QString simbolMoneda() const;

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    shell::Services& s_;
    const OrderWindowKind& kind_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    QTabWidget* pagini_;
    int modApelare_ = 0;
    QString denumirePartener_, denumireCorespondent_;
    bool afisare_ = false;   // controls being filled by the program: no recalculation

private:
    IncomingOrder& ord_;
    void construiesteAntetul();
    void construiesteGrilele();
    void legaAntetul();
    void valoriImplicite();
    void numarPropus();
    void cautaContBancar(const QString& cod, bool exact);
    void cautaContContabil(int camp);
    void cautaNota();
    void cautaCodAnalitic(ButtonEdit* edit, const QString& sql, const char* coloanaId, int& tinta);
    void cautaCategorieComision();
    void alegeCategorieRandul(int r, const std::optional<CategorieTrezorerie>& c);
    void cursBnr();
    void cursModificat();
    void sumaModificata(bool lei);
    void afiseazaSumele();
    void scrieIni();
};

} // namespace treasury
