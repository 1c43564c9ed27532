#pragma once
// TForm30 "Receptii contabile": one supplier invoice with the goods it brought
// into stock, its services, the stock discharged at a processor and its
// payments; opened new (mode 1) by the ribbon, for modification (2) or as a
// clone (0) through IncarcaReceptia. One instance at a time, reached by the
// pickers that write into it.

#include "platform/db/transaction.h"
#include "receptions/accounting_reception.h"
#include "shell/commands/services.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform::ui { class Grid; }

namespace receptions {

struct AvansFurnizor;
struct MediuReceptie;

class TForm30 : public QDialog {
    Q_OBJECT
public:
    explicit TForm30(shell::Services& services, QWidget* parent = nullptr);
    ~TForm30() override;

    static TForm30* instance();

    Q_INVOKABLE void SeteazaModificare(int Mod);
    Q_INVOKABLE void SeteazaIdFurnizor(int Id) { r_.idFurnizor = Id; }
    Q_INVOKABLE void SeteazaDenumireFurnizor(const QString& Den) { r_.furnizor = Den; }
    Q_INVOKABLE void SeteazaTipPartInt(int Tip) { r_.tipPartInt = Tip; }
    Q_INVOKABLE void SeteazaIdContFurnizor(int Id) { r_.idContFurnizor = Id; }
    Q_INVOKABLE void SeteazaContFurnizor(const QString& Cont) { r_.contFurnizor = Cont; }
    Q_INVOKABLE void SeteazaIdGestionar(int Id) { r_.idGestionar = Id; }
    Q_INVOKABLE void SeteazaIdPartenerDvi(int Id) { r_.vama.idPartener = Id; }

    // The register's modify (mode 2) and clone (mode 0) of reception `idDoc`.
    bool IncarcaReceptia(int idDoc, ModReceptie mod);

    const ReceptieContabila& receptia() const { return r_; }
    ReceptieContabila& receptia() { return r_; }
    // The whole reception into the controls (a loaded one), or only its grids
    // and totals (after a picker or a tool changed its lines).
    void arataReceptia();
    void arataGrilele();

    void BitBtn5Click();          // "&Salveaza"
    void LMDButton2Click();       // "&Operatii contabile"
    void adaugaMarfa();           // "&Adauga"
    void stergeMarfa();           // "S&terge"
    void adaugaServiciu();
    void stergeServiciu();
    void adaugaDescarcari();
    // A quantitative reception chosen in the register: linked, its header and the lots of all linked ones.
    void incarcaReceptieCantitativa(int idDocTmp);
    void LookupFurnizor();
    // the supplier's alerts, balances and advance alert after it was chosen
    void dupaFurnizor();
    // "Sold cont" and, with `siFacturi`, "Sold facturi" for the supplier and its account
    void Solduri(bool siFacturi = true);
    // "Avansuri platite" and the notice of an advance paid to the supplier
    void AlertaAvans();
    // the focused services line as the reversal of the chosen advance
    void stornoAvans(const AvansFurnizor& a);
    void cxComboBox5Change();     // "Tip lista TVA achizitii"
    void LookupContFurnizor();
    void LookupGestiune();
    void LookupCodTva();
    void CalculSume();
    void cxButton4Click();        // the rate of "Moneda" on the registration date
    void cxButton54Click();       // "Ap&lica" of "Valoare de repartizat"
    // "Salveaza gestiunea contabila ca implicit pentru receptiile viitoare"
    void salveazaGestiuneaImplicita();
    // the header's template, note, customs partner and customs journals
    void LookupSablon();
    void LookupNota();
    void LookupPartenerDvi();
    void LookupJurnalDvi(QLineEdit* e);
    // the supplier chosen in its picker, by id
    void aplicaFurnizor(int idPartener);
    // the goods line's earlier receptions ("Istoric")
    void arataIstoric(int row);
    void arataReceptiileIncarcate();   // "Receptii incarcat&e"

    // the payment tabs
    void cxCheckBox2Click();           // "Plata receptie" ticked or cleared by the user
    void stergePlati();                // "S&terge" of "Plati efectuate"
    void LookupNotaPlata();
    void LookupPartenerPlata();
    void aplicaPartenerPlata(int idPartener);
    // "Cont trezorerie", "Cont contabil card bancar" or "Cont viramente interne"
    void LookupContPlata(QLineEdit* e);
    void alegeContPlata(QLineEdit* e, int idCont, const QString& simbol);
    // a typed analytic account of chart `tabela` (id and symbol); 0 after refusing it
    std::pair<int, QString> contAnalitic(QLineEdit* e, const QString& tabela, const QString& validat);
    void LookupCategorie();
    // a typed item code or name on a goods line; false leaves the line as it was
    bool cautaArticol(LinieMarfa& l, const QString& intrare, bool dupaDenumire);

    // header
    QLineEdit* LabeledEdit1;        // "Nr. document"
    QComboBox* cxComboBox4;         // "Tip document"
    QLineEdit* cxDateEdit2;         // "Data document"
    QLineEdit* MaskEdit1;           // "Data inregistrarii"
    QLineEdit* cxCurrencyEdit1;     // "Termen de plata" (days)
    QLineEdit* dxDateEdit1;         // "Data scadenta"
    QLineEdit* dxCurrencyEdit2;     // "Curs valutar"
    QPushButton* cxButton4;         // "Curs BNR"
    QComboBox* cxLookupComboBox1;   // "Moneda"
    QLineEdit* dxEdit1;             // "Nr. nir"
    QLineEdit* dxMaskEdit2;         // "Data receptiei"
    QLineEdit* cxButtonEdit1;       // "Furnizor"
    QCheckBox* cxCheckBox1;         // "Import"
    QLineEdit* cxButtonEdit3;       // "Cont furnizor"
    QLineEdit* cxButtonEdit2;       // "Gestiune/Depozit"
    QComboBox* cxComboBox2;         // "Incadrare"
    QLineEdit* cxCurrencyEdit13;    // "Sold cont"
    QLineEdit* cxCurrencyEdit14;    // "Sold facturi"
    QLineEdit* cxCurrencyEdit17;    // "Avansuri platite"
    QComboBox* cxComboBox5;         // "Tip lista TVA achizitii"
    QLineEdit* cxButtonEdit19;      // "Cod lista TVA implicita"
    QLineEdit* cxCurrencyEdit6;     // "Cota TVA"
    QLineEdit* cxTextEdit32;        // "Cod SAF-T"
    QLineEdit* cxTextEdit33;        // "Taxtype"
    QLineEdit* cxButtonEdit13;      // "Cod sablon contabil"
    QCheckBox* cxCheckBox3;         // "TVA la incasare"
    QCheckBox* cxCheckBox5;         // "Regularizari TVA"
    QCheckBox* cxCheckBox7;         // "Adauga in facturi de plata"
    QCheckBox* cxCheckBox2;         // "Plata receptie"
    QCheckBox* LMDCheckBox4;        // "Doc. pentru decontare"
    QLineEdit* dxCurrencyEdit3;     // "Nr.  nota contabila"
    QLineEdit* cxButtonEdit10;      // "Contract" (its register is not built)
    QLineEdit* cxButtonEdit12;      // "Tip achizitii Declaratia 394" (its list is not built)
    // customs VAT of an extra-EU import
    QLineEdit* cxTextEdit4;
    QLineEdit* cxDateEdit3;         // "Data document"
    QLineEdit* cxButtonEdit18;      // "Partener"
    QLineEdit* cxButtonEdit16;      // "Nr. jurnal  baza TVA"
    QLineEdit* cxButtonEdit17;      // "Nr. jurnal TVA"
    QLineEdit* cxCurrencyEdit15;    // "Baza TVA"
    QLineEdit* cxCurrencyEdit16;    // "TVA"
    QCheckBox* cxCheckBox9;         // "Inregistrare"
    // totals and people
    QLineEdit* LabeledEdit6;
    QLineEdit* LabeledEdit7;
    QLineEdit* LabeledEdit8;
    QLineEdit* LabeledEdit5;
    QLineEdit* LabeledEdit3;        // "Total fara TVA"
    QLineEdit* LabeledEdit9;        // "TVA"
    QLineEdit* LabeledEdit2;        // "Total cu TVA"
    QLineEdit* cxCurrencyEdit4;     // "Total in valuta"
    QLineEdit* cxCurrencyEdit11;    // "Corectie RON"
    QLineEdit* cxCurrencyEdit10;    // "Corectie in valuta"
    QLineEdit* dxEdit4;
    QLineEdit* dxEdit3;
    QLineEdit* dxEdit2;
    QLineEdit* dxEdit8;
    QLineEdit* dxEdit7;
    QLineEdit* dxEdit5;
    QLineEdit* dxEdit6;
    // immediate payment
    QLineEdit* cxTextEdit1;         // "Nr. document"
    QLineEdit* cxDateEdit1;         // "din data"
    QLineEdit* cxCurrencyEdit3;     // "Nr. nota contabila"
    QLineEdit* cxCurrencyEdit2;     // "Suma  in RON"
    QLineEdit* cxCurrencyEdit7;     // "Suma  in valuta"
    QLineEdit* cxButtonEdit5;       // "Cont trezorerie"
    QLineEdit* cxButtonEdit4;       // "Partener corespondent"
    QLineEdit* cxButtonEdit14;      // "Cont contabil card bancar"
    QLineEdit* cxButtonEdit11;      // "Cont viramente interne"
    QCheckBox* cxCheckBox8;         // "Plata cu card"
    QLineEdit* cxButtonEdit15;      // "Cod categorie"
    QLineEdit* cxTextEdit3;         // the category's name
    QLineEdit* dxMemo1;             // the payment's explanation
    // grids and buttons
    QTabWidget* justFactNir;
    platform::ui::Grid* receptii;
    platform::ui::Grid* descarca;
    platform::ui::Grid* lav;
    platform::ui::Grid* plati;
    QPushButton* BitBtn2;           // "&Adauga"
    QPushButton* BitBtn3;           // "S&terge"
    QPushButton* adaugaServ;
    QPushButton* stergeServ;
    QPushButton* LMDButton1;        // "Incarca receptii"
    QPushButton* LMDButton15;       // "Receptii incarcate"
    QPushButton* LMDButton9;        // "A&dauga pozitii storno"
    QPushButton* cxButton7;         // "Adauga din centralizator": never enabled
    QPushButton* stocuriTerti;      // the lots held by the processor
    QPushButton* cxButton3;         // "Adauga ordin de plata"
    QPushButton* cxButton1;         // "Adauga efect"
    QPushButton* cxButton5;         // "Adauga plati din casa"
    QPushButton* cxButton2;         // "Sterge" of "Plati efectuate"
    QPushButton* LMDButton2;        // "&Operatii contabile"
    QPushButton* BitBtn5;           // "&Salveaza"
    QPushButton* BitBtn4;           // "&Iesire"
    QWidget* cxTabControl20;        // the distribution panel
    QLineEdit* cxCurrencyEdit5;     // "Valoare de repartizat"
    QRadioButton* cxRadioButton1;   // proportional
    QRadioButton* cxRadioButton3;   // constant added to the price
    QRadioButton* cxRadioButton2;   // percent

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormShow();
    // the default purchase VAT code (cleared when empty) and its read-only fields
    void aplicaCodTvaImplicit(const std::optional<CodTvaLinie>& t);
    void arataCodTvaImplicit();
    // `e` beside the "..." button of `picker` in mode `mod`; off while the picker is not built
    QWidget* cuPicker(QLineEdit* e, const char* picker, int mod);
    void cautaPartener(QLineEdit* e, bool doarFurnizori, int mod, const std::function<void(int)>& aplica);
    QWidget* construiestePlata();      // the tab "Plata document /Inchide avansuri de trezorerie"
    void legaPlata();
    // the id and validated symbol behind one of the payment's account edits
    std::pair<int*, QString*> contPlata(QLineEdit* e);
    void citesteAntetul();
    MediuReceptie mediu();
    void stergeRandurileDeLucru();
    template <typename T> void legaGrila(platform::ui::Grid* g, QList<T>& linii, const auto& coloane);

    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    ReceptieContabila r_;
    bool shown_ = false;
};

void registerAccountingReceptionPickers(shell::Services& services);
// The item `idprod` into a goods line, with its reception account in warehouse `idGestionar`.
bool aplicaArticol(platform::db::Transaction& tr, LinieMarfa& l, const QString& idprod, int idGestionar);
// A typed management account, classification or cost centre of a services
// line ("contgest", "clasificare", "centrucost") looked up by its symbol.
void cautaAnalitic(platform::db::Transaction& tr, const QString& camp, LinieServiciu& l);

} // namespace receptions
