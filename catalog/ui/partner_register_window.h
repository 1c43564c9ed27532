#pragma once
// TForm68 "Dosar parteneri (clienti/furnizori/salariati/gestiuni/etc)": the
// partner register and the partner picker of the whole program. From the
// ribbon it is one program-wide window in mode 0, where choosing does nothing.
// A caller opens its own window through the shell pickers ("TForm68") in its
// mode; a choice (Enter or a double click on a partner or a bank account,
// "&Valideaza alegerea") hands the chosen partner, read again at that moment,
// to the handler the caller's area registered for that mode, then closes. The
// columns of that row: catalog/partner_picked_row.h. Modes 4 and 5 list only
// partners whose D394 type is below 5 and 6.

#include "catalog/company_lookup_balance_sheet.h"
#include "catalog/partner_mass_update.h"
#include "catalog/supplier_discounts.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QAction;
class QMenu;
class QHBoxLayout;
class QProgressBar;
class QSpinBox;
class QCheckBox;
class QFrame;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QDoubleSpinBox;
class QLabel;
class QTableWidget;
class QTreeView;
class QDropEvent;
class QDragEnterEvent;

namespace platform::ui {
class FloatingPanel;
class Grid;
} // namespace platform::ui

namespace catalog {

using platform::ui::FloatingPanel;

class TForm68 : public QDialog {
    Q_OBJECT
public:
    explicit TForm68(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { mod_ = mod; }
    int modAlegere() const { return mod_; }
    // What the county picker (mode 2) hands back for the county update.
    void SeteazaCodJudet(const QString& cod) { codJudet_ = cod; }
    void SeteazaCodJudetRom(const QString& cod) { codJudetRom_ = cod; }
    QString codJudet() const { return codJudet_; }
    QString codJudetRom() const { return codJudetRom_; }
    // The partner a merge keeps (the choice in mode 127).
    void SeteazaIdPartenerNou(int id) { idPartenerNou_ = id; }
    int idPartenerNou() const { return idPartenerNou_; }

    void InterogarePartener();
    void InterogarePozitiiPart();
    void InterogareBanca();
    void InterogarePersoaneContact();
    void InterogareSedii();
    void InterogareSolduri();
    // The card's close: the listing again, on the card's partner.
    void PozitioneazaPartener(int idPartener);

    void ValideazaBanca();                // the choice
    void LMDButton1Click();               // "&Partener nou"
    void LMDButton2Click();               // "&Modifica date"
    void LMDButton3Click();               // "&Sterge partener"
    void esteazacodfiscal1Click();        // "Testeaza cod fiscal "
    void ExportClick();                   // "Export in Excel"
    // "Actualizare denumire partener dupa cod fiscal - online": the selected partners
    void ActualizaredenumirepartenerdupacodfiscalsiteANAF1Click();
    void AdvGlowButton7Click();
    void Unificarepartener1Click();       // "Unificare partener": the merge panel on the focused partner
    void cxButton20Click();               // the merge panel's start
    void SeteazaIdPartenerVechi(int id) { idPartenerVechi_ = id; }
    int idPartenerVechi() const { return idPartenerVechi_; }           // "&Bilant anaf": the focused partner, the year beside it

    // Mass updates: the panel kinds (1 payment, 2 penalty, 3 collection days, 4
    // contractual, 5 non-contractual penalty percent; 1 county code, 2 locality,
    // 3 country code) and the legal-interest template chosen.
    void SeteazaTipTermenAplicat(int t) { tipTermen_ = t; }
    void SeteazaTipCodAplicat(int t) { tipCod_ = t; }
    void SeteazaIdSablonDobanda(int id) { idSablonDobanda_ = id; }
    // One member over the selected partners (bank accounts): true when committed;
    // the listing (or the bank accounts) again in any case.
    bool AplicaParteneri(const PartnerUpdate& u);
    bool AplicaConturiBancare(const PartnerUpdate& u);

    // Alerts and restrictions of the selected partners
    void Adaugaatentionare1Click();
    void SalveazaAtentionari();
    void SalveazaRestrictii();
    void InterogareAtentioanare();
    void StergeAtentionare();

    // Supplier item discounts: the edited partner, 0 adding / -1 changing, the value panel's scope
    void SeteazaIdPartenerDiscount(int id) { idPartenerDiscount_ = id; }
    void SeteazaModEditareDiscount(int m) { modEditareDiscount_ = m; }
    void SeteazaModAplicareDiscount(int m) { modAplicareDiscount_ = m; }
    int idPartenerDiscount() const { return idPartenerDiscount_; }
    void AplicaDiscount1Click();          // "Aplica discount produse pe partener"
    void ModificaDiscountClick();
    void StergeDiscountClick();
    void SalveazaDiscountClick();
    void AplicaValoareDiscountClick();
    void InterogDiscount();
    // What the item picker hands back (modes 62 and 63)
    void AdaugaLinieDiscount(const QString& idProd, const QString& denumire);
    void SeteazaArticolDiscount(const QString& idProd, const QString& denumire);
    QList<DiscountLine> liniiDiscount() const;

    // Partner files
    void InterogFisiere();
    void AdaugaFisiere(const QStringList& paths);
    void DeschideFisier();
    void StergeFisierClick();

    // Advertising SMS
    void TrimiteSMS1Click();
    void TrimiteSMSClick();

    // Statements of account
    void AdvGlowButton9Click();
    void Configurareextrasdecont1Click();

    // "Top parteneri" (hidden on the bar)
    void TopParteneriClick();

    QLineEdit* caut;
    QPushButton* cxButton1;               // "&Actualizare"
    QComboBox* sort;                      // "Optiune filtru"
    QComboBox* dxPickEdit1;               // "Grupare"
    QPushButton* cxButton2;               // "&Valideaza alegerea"
    QCheckBox* cxCheckBox1;               // "Toti partenerii"
    platform::ui::Grid* cxGridDBTableView2;    // the partners
    QTabWidget* cxPageControl1;
    platform::ui::Grid* cxGrid1DBTableView1;   // bank accounts
    platform::ui::Grid* cxGrid2DBTableView1;   // contact persons
    platform::ui::Grid* cxGrid3DBTableView1;   // branches
    QPlainTextEdit* cxDBMemo1;                 // notes
    platform::ui::Grid* cxGrid5DBTableView1;   // balances
    QPushButton* LMDButton1;
    QPushButton* LMDButton2;
    QPushButton* LMDButton3;
    QPushButton* LMDButton4;              // "&Iesire"
    QAction* esteazacodfiscal1;
    QAction* salveazaConfiguratia;
    QAction* ActualizaredenumirepartenerdupacodfiscalsiteANAF1;
    QPushButton* AdvGlowButton7;
    QSpinBox* anBilant;
    QProgressBar* progres;
    // the county of the county update, filled by the county picker (mode 2)
    QLineEdit* dxEdit4;
    // the partner a merge keeps, filled by the picker in mode 127
    QLineEdit* cxButtonEdit3;
    QLineEdit* cxTextEdit8;
    // the merge panel: the replaced partner's id and name, start
    QFrame* panouUnificare;
    QLineEdit* cxTextEdit7;
    QLineEdit* cxButtonEdit2;
    QPushButton* cxButton20;
    QAction* Unificarepartener1;

    // mass-update panels
    FloatingPanel *panouZile, *panouProcent, *panouText, *panouJudet, *panouTara, *panouTipPartener, *panouD394,
        *panouSablon, *panouConditii, *panouObsBanca;
    QLabel *etichetaZile, *etichetaProcent;
    QDoubleSpinBox *zile, *procent, *limitaCredit;
    QLineEdit *textCod, *tipPartener, *obsBanca, *sablon;
    QComboBox *tara, *tipD394, *conditii;
    QAction *aplicaZilePlata, *aplicaZileIncasare, *aplicaTipPartener, *aplicaConditii;
    // alerts
    FloatingPanel* panouAtentionari;
    QComboBox* locAtentionare;
    QPlainTextEdit* textAtentionare;
    QCheckBox *restrictie1, *restrictie2, *restrictie3, *restrictie4;
    QDoubleSpinBox *plafonVanzari, *plafonAchizitii;
    platform::ui::Grid* gridAtentionari;
    // discounts
    platform::ui::Grid* gridDiscount;
    FloatingPanel *panouDiscount, *panouValoareDiscount;
    QWidget* baraDiscount;
    QTableWidget* liniiDiscount_;
    QDoubleSpinBox* valoareDiscount;
    // files
    QLineEdit* obsFisier;
    platform::ui::Grid* gridFisiere;
    // SMS
    FloatingPanel* panouSms;
    QPlainTextEdit* mesajSms;
    QLabel* nrCaractere;
    QComboBox* serverSms;
    platform::ui::Grid* statusSms;
    // statements
    QPushButton* AdvGlowButton9;          // "Extras de cont"
    QCheckBox *extrasPdf, *extrasEngleza;
    FloatingPanel* panouExtras;
    QLineEdit *nrInregistrare, *dataInreg, *caleExtrase;
    QCheckBox* persoaneImplicite;
    platform::ui::Grid* gridConturiExtras;
    QPushButton* TopParteneri;

protected:
    void showEvent(QShowEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    int focusedPartner() const;
    int rememberRow() const;
    void positionOnRowNumber(int n);
    void applyRights();
    void addOnlineCommands(QHBoxLayout* bara);
    void addMergePanel();
    void addMassUpdateCommands();
    void addAlertPanel();
    void addDiscountCommands();
    void addFileCommands(QHBoxLayout* bara);
    void addSmsPanel();
    void addStatementCommands(QHBoxLayout* bara);
    void arrangeContextMenu();
    QList<int> selectedPartners() const;
    void openItemPickerForDiscount(int mode, int column);
    // A merge id box left: the partner's id and name shown, or both cleared (0).
    int validateMergeId(QLineEdit* id, QLineEdit* name);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    int mod_ = 0;
    QString codJudet_, codJudetRom_;
    int idPartenerNou_ = 0;
    int idPartenerVechi_ = 0;
    int randRetinut_ = 0;
    TBilant bilant_;   // the last balance-sheet answer
    int tipTermen_ = 0, tipCod_ = 0, idSablonDobanda_ = 0;
    int idPartenerDiscount_ = 0, modEditareDiscount_ = 0, modAplicareDiscount_ = 0;
    platform::db::Transaction rTransDoc_;
    platform::db::Transaction wTransDoc_;
    // the context menu's parts, put in their order by arrangeContextMenu
    QList<QAction*> meniu_;
    QAction *trimiteSms_ = nullptr, *adaugaAtentionare_ = nullptr, *configurareExtras_ = nullptr;
    QList<QAction*> masa_;   // the mass updates, with their submenus
    QMenu* meniuAplica_ = nullptr;
};

// The picker's opener: a new register in `mode`, shown modally.
void openPartnerPicker(shell::Services& services, int mode);

} // namespace catalog
