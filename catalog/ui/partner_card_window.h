#pragma once
// TForm13 "Parteneri": the partner card. One program-wide instance (the
// command registry's shared window) creates (mode 0) or modifies (mode 1) one
// partner with its five lists; its save is SalveazaPartener. Opened by the
// ribbon and by the partner register, whose listing it refreshes on close.
// Its pickers: the counties (TForm16 mode 1), the groupings (TForm12 mode 2)
// and the chart of accounts (TForm33 codes 6 and 111 to 116).

#include "catalog/partner_card_data.h"
#include "platform/db/transaction.h"
#include "platform/ui/unsaved_edits.h"
#include "shell/commands/services.h"

#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace platform::ui { class EditableSheet; }

namespace catalog {

struct CardList;

class TForm13 : public QWidget {
    Q_OBJECT
public:
    explicit TForm13(shell::Services& services, QWidget* parent = nullptr);
    ~TForm13() override;

    Q_INVOKABLE void SeteazaModificare(int mod) { mod_ = mod; }
    void SeteazaIdPartener(int id) { idPartener_ = id; }
    void SeteazaCodFiscal(const QString& cod) { codFiscalIncarcat_ = cod; }
    void SeteazaCodBun(bool b) { dateAduse_ = b; }
    int modificare() const { return mod_; }
    int idPartener() const { return idPartener_; }

    // The six account pairs (SeteazaIdContFurnizor … SeteazaIdContCasaPlata and
    // SeteazaContFurnizor … SeteazaContCasaPlata), by PartnerAccount.
    void SeteazaIdCont(int account, int id) { idConturi_[static_cast<std::size_t>(account)] = id; }
    void SeteazaCont(int account, const QString& simbol) { simboluri_[static_cast<std::size_t>(account)] = simbol; }
    void SeteazaIdContFurnizor(int id) { SeteazaIdCont(ContFurnizor, id); }
    void SeteazaIdContClient(int id) { SeteazaIdCont(ContClient, id); }
    void SeteazaIdContEfectPlata(int id) { SeteazaIdCont(ContEfectPlata, id); }
    void SeteazaIdContEfectIncasare(int id) { SeteazaIdCont(ContEfectIncasare, id); }
    void SeteazaIdContCasaIncasare(int id) { SeteazaIdCont(ContCasaIncasare, id); }
    void SeteazaIdContCasaPlata(int id) { SeteazaIdCont(ContCasaPlata, id); }
    int idCont(int account) const { return idConturi_[static_cast<std::size_t>(account)]; }

    // "&Modifica date" of the register: every field and list from `p`, the
    // account ids and their symbols (the symbols are not taken as validated).
    void IncarcaPartener(const PartnerCard& p);
    // What the controls hold, as the save takes it.
    PartnerCard partenerCard() const;

    void cxButton1Click();                  // "A&naf": company data by fiscal code
    void cxButton2Click();                  // "Check &VAT UE": the VIES check
    // The identity fields of `p` (what the two online checks change), lists untouched.
    void AplicaDateOnline(const PartnerCard& p);
    void BitBtn3Click();                    // "&Salveaza"
    void BitBtn5Click();                    // "&Iesire"
    void ContExit(int account);             // leaving an account edit (cxButtonEdit10Exit …)
    void ContButonClick(int account);       // its button or F1: the chart of accounts
    void dxEdit4PropertiesButtonClick();    // the county picker
    void grpTableView1Column2PropertiesButtonClick();
    void cxGridTableView3Column1PropertiesButtonClick();
    void cxComboBox6PropertiesValidate();
    void neplatitorClick();
    void cxCheckBox6Click();
    void cxComboBox3Exit();

    // What the pickers write: the county, and the focused row of the groups and balances lists.
    void SeteazaJudet(const QString& denJudet, const QString& codD394, const QString& codJudet);
    void SeteazaGrupaRand(int idGrupa, const QString& denumire);
    void SeteazaContSold(int idCont, const QString& simbol);
    // A picked account for the edit `account`: its symbol shown and both setters.
    void SeteazaContAles(int account, int idCont, const QString& simbol);

    QTabWidget* pagini;
    QLineEdit* Edit1;            // "CUI/CNP/NIF/Telefon"
    QLineEdit* dxEdit1;          // "Atribut"
    QLineEdit* Edit2;            // "Denumire partener"
    QLineEdit* cxTextEdit1;      // "Denumire partener Declaratia 394"
    QLineEdit* dxEdit6;          // "Nr. reg. comertului"
    QLineEdit* dxEdit2;          // "Adresa"
    QLineEdit* dxEdit3;          // "Localitate"
    QLineEdit* dxEdit4;          // "Judet"
    QLineEdit* cxTextEdit8;      // "Cod judet"
    QLineEdit* cxTextEdit10;     // "Initiala Judet"
    QLineEdit* dxEdit5;          // "Cod postal"
    QComboBox* cxComboBox3;      // "Tara"
    QLineEdit* cxTextEdit9;      // "Cod Tara"
    QLineEdit* dxEdit7;          // "Adresa web"
    QLineEdit* dxEdit8;          // "Adresa email"
    QLineEdit* dxEdit9;          // "Telefon fix"
    QLineEdit* dxEdit10;         // "Fax"
    QLineEdit* dxEdit11;         // "Telefon mobil"
    QLineEdit* cxTextEdit6;      // "Notificare SMS"
    QSpinBox* LabeledEdit10;     // "Termen de plata"
    QSpinBox* cxCurrencyEdit1;   // "Termen de incasare"
    QComboBox* cxComboBox1;      // "Instrument de plata /incasare"
    QDoubleSpinBox* cxCurrencyEdit2;   // "Discount acordat"
    QComboBox* cxComboBox2;      // "Tip partener Declaratia 394"
    QComboBox* cxComboBox6;      // "Tip partener SAF-T"
    QLineEdit* cxTextEdit11;     // "Cod partener SAF-T"
    QRadioButton* platitor;
    QRadioButton* neplatitor;
    QCheckBox* cxCheckBox2;      // "Partener extern"
    QCheckBox* cxCheckBox3;      // "TVA la incasare"
    QCheckBox* cxCheckBox5;      // "Split TVA", kept hidden
    QCheckBox* cxCheckBox6;      // "Persoana fizica"
    QCheckBox* cxCheckBox4;      // "Societate radiata"
    QCheckBox* cxCheckBox1;      // "Exclus din cash flow"
    QLineEdit* cxTextEdit2;      // "Impozit pe profit"
    QLineEdit* cxTextEdit3;      // "Impozit micro"
    QLineEdit* cxTextEdit4;      // "Data platitor TVA"
    QLineEdit* cxTextEdit5;      // "Stare societate"
    QComboBox* cxComboBox4;      // "Incadrare partener"
    QLineEdit* cxTextEdit7;      // "Cod unic partener"
    // cxButtonEdit10, 1, 2, 3, 4, 5 by PartnerAccount
    std::array<QLineEdit*, kPartnerAccounts> conturi{};
    QSpinBox* cxCurrencyEdit3;   // "Nr. zile penalitati  contractuale"
    QDoubleSpinBox* cxCurrencyEdit4;   // "Procent penalitati contractuale"
    QDoubleSpinBox* cxCurrencyEdit5;   // "Procent penalitati necontractuale"
    QSpinBox* cxCurrencyEdit6;   // the second "Termen de incasare"
    QPlainTextEdit* cxMemo1;
    QLineEdit* dxEdit12;         // "Contul bancar pentru incasare pe facturi emise"
    QLineEdit* dxEdit15;         // "Banca"
    QComboBox* cxComboBox5;      // "Conditii livrare"
    QDoubleSpinBox* cxCurrencyEdit7;   // "Limita creditare"
    platform::ui::EditableSheet* grpTableView1;
    platform::ui::EditableSheet* cxGridTableView1;   // contact persons
    platform::ui::EditableSheet* cxGridTableView3;   // opening balances
    platform::ui::EditableSheet* cxGridTableView2;   // bank accounts
    platform::ui::EditableSheet* cxGridTableView4;   // other addresses
    QPushButton* LMDButton5;     // balances "Adauga"
    QPushButton* LMDButton6;     // balances "Sterge"
    QPushButton* cxButton1;
    QPushButton* cxButton2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn5;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* generalPage();
    QWidget* penaltiesPage();
    QWidget* listPage(const CardList& l);
    void wireList(const CardList& l);
    void readTemplateAccounts();
    void wireKeys();

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int mod_ = 0;
    int idPartener_ = 0;
    QString codFiscalIncarcat_;
    bool dateAduse_ = false;
    std::array<int, kPartnerAccounts> idConturi_{};
    std::array<QString, kPartnerAccounts> simboluri_;
    std::unique_ptr<platform::ui::UnsavedEdits> edits_;
};

} // namespace catalog
