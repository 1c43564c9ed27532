/*
 * Holds the state behind the register window: the chosen ledger and bank account, the key of its
 * work rows, the final balance and the accounts read from the settings. A typed account is applied
 * through alegeContRegistru() or alegeContBancar(), which store the ids and refresh the edits
 * together, while the plain setters store a single value and touch no widget. RegistruCasa() turns
 * this state into grid rows, so it has to be called after a change of account, and it relies on
 * the key given at the first show.
 */
#pragma once
// TForm107 "Registru de casa / banca": the register in lei of one cash or bank
// ledger account day by day, its printing and export, its five quick-entry
// panels and the reopening of a listed payment order in its own window.

#include "platform/db/transaction.h"
#include "platform/ui/button_edit.h"
#include "shell/commands/services.h"
#include "treasury/cash_register.h"
#include "treasury/quick_entry.h"
#include "treasury/ui/cash_register_parts.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::ui { class Grid; }

namespace treasury {

class PanouIntrare;

class TForm107 : public QWidget {
    Q_OBJECT
public:
    explicit TForm107(shell::Services& services, QWidget* parent = nullptr);
    ~TForm107() override;

    // Q_INVOKABLE lets these two be called by name through Qt's meta-object system. They change
    // neither the edits nor the grid; alegeContRegistru() stores both values and updates the edits
    // as well.
    Q_INVOKABLE void SeteazaIdCont(int id) { idCont_ = id; }
    Q_INVOKABLE void SeteazaCont(const QString& cont) { cont_ = cont; }
    void SeteazaIdContBancar(int id) { idContBancar_ = id; }
    void SeteazaIdNota(int id) { idNota_ = id; }
    void SeteazaNrNota(int nr) { nrNota_ = nr; }
    // A non-empty key also tells showEvent() that the first-show setup is done, so setting one
    // before the window is shown skips that setup.
    void SeteazaIdDocGen(const QString& cheie) { cheie_ = cheie; }
    void SeteazaSold(double sold) { sold_ = sold; }
    void SeteazaContComision(const QString& c) { contComision_ = c; }
    void SeteazaIdContComision(int id) { idContComision_ = id; }
    void SeteazaContAvans(const QString& c) { contAvans_ = c; }
    void SeteazaIdContAvans(int id) { idContAvans_ = id; }
    void SeteazaContViramente(const QString& c) { contViramente_ = c; }
    void SeteazaIdContViramente(int id) { idContViramente_ = id; }
    void SeteazaIdContGest(int id) { idContGest_ = id; }
    void SeteazaIdClasificare(int id) { idClasificare_ = id; }
    void SeteazaIdCentruCost(int id) { idCentruCost_ = id; }
    void SeteazaIdCategorie(int id) { idCategorie_ = id; }
    void SeteazaIdContFurnizor(int id) { idContFurnizor_ = id; }
    void SeteazaIdFurnizor(int id) { idFurnizor_ = id; }
    void SeteazaIdContClient(int id) { idContClient_ = id; }
    void SeteazaIdClient(int id) { idClient_ = id; }
    void SeteazaIdPartenerCorespondent(int id) { idPartenerCorespondent_ = id; }
    void SeteazaIdContBancarTransfer(int id) { idContBancarTransfer_ = id; }
    void SeteazaIdContTransfer(int id) { idContTransfer_ = id; }
    void SeteazaMutarePanou(int m) { mutarePanou_ = m; }

    double sold() const { return sold_; }
    const QString& cheie() const { return cheie_; }

    // Rebuilds REGCASA for the account and period and refills the grid.
    void RegistruCasa();
    void Modificainregistrarea1Click();
    void TiparesteRegistrul();   // "Tipareste &registru"

    // What the pickers write.
    void alegeContRegistru(int id, const QString& cod, const QString& denumire);
    // idContBancar 0 stands for no bank account. blocheazaContul matters only for a non-zero id,
    // where it disables the ledger account edit.
    void alegeContBancar(int idContBancar, const QString& cod, const QString& cont, const QString& banca, int idNota,
                         int nrNota, int idContContabil, const QString& contContabil, const QString& denumire,
                         bool blocheazaContul);
    void alegeContPanou(int camp, int id, const QString& cod);
    void alegePartener(int camp, int id, const QString& denumire);
    void alegeCategorie(int id, const QString& cod, const QString& denumire);
    void alegeContBancarTransfer(int idContBancar, const QString& cod, const QString& cont, const QString& banca,
                                 int idContContabil, const QString& contContabil);

    // The account edits of the panels (picker modes 317 to 323 of the chart of accounts).
    enum CampCont { ContComision, ContAvans, ContViramenteAvans, ContFurnizor, ContClient, ContViramenteTransfer, ContTransfer };
    // The partner edits (partner picker modes 172 to 174).
    enum CampPartener { PartenerAvans, Furnizor, Client };

    // The constructor gives these widgets the window as parent, so Qt deletes them with it; the
    // raw pointers own nothing.
    platform::ui::ButtonEdit* cxButtonEdit1;   // "Contul contabil"
    QLineEdit* cxTextEdit1;                    // its name
    QComboBox* cxComboBox1;                    // "Titlu registru"
    QPushButton* cxButton1;                    // "&Reactualizare"
    // The two radio buttons and the two date edits are the same widgets as in perioada_.
    QRadioButton* cxRadioButton1;              // "Toata perioada"
    QRadioButton* cxRadioButton2;              // "Numai perioada"
    QLineEdit* cxDateEdit6;                    // "De la ..."
    QLineEdit* cxDateEdit7;                    // "Pina la ..."
    platform::ui::ButtonEdit* cxButtonEdit2;   // "Cod cont bancar"
    QLineEdit* cxTextEdit3;                    // "Specificatii cont bancar"
    QLineEdit* cxTextEdit4;                    // "Banca"
    QPushButton *cxButton4, *cxButton5, *cxButton6, *cxButton7, *cxButton3;   // the panels' buttons
    QPushButton *cxButton18, *cxButton19, *cxButton20, *cxButton2;            // "Op plata", "Op incasare", "Efecte ..."
    platform::ui::Grid* rg;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;   // "&Iesire", "Tipareste &registru", "&Tipareste", "&Export in Excel"

    // the quick-entry panels and their own edits
    PanouIntrare *cxTabControl4, *cxTabControl7, *cxTabControl8, *cxTabControl5, *cxTabControl6;
    platform::ui::ButtonEdit *cxButtonEdit3, *cxButtonEdit7, *cxButtonEdit8, *cxButtonEdit6, *cxButtonEdit10;
    QLineEdit* cxTextEdit2;
    platform::ui::ButtonEdit *cxButtonEdit4, *cxButtonEdit5, *cxButtonEdit9;
    QComboBox* cxComboBox2;
    platform::ui::ButtonEdit *cxButtonEdit17, *cxButtonEdit16, *cxButtonEdit15;
    QLineEdit *cxTextEdit13, *cxTextEdit14;
    QCheckBox* cxCheckBox5;
    platform::ui::ButtonEdit *cxButtonEdit11, *cxButtonEdit12, *cxButtonEdit14, *cxButtonEdit13;
    QPushButton *AdvGlowButton9, *cxButton21;

protected:
    // The database reads wait for the first show instead of the constructor, so a window that was
    // only constructed has no key yet.
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void construiestePanourile();
    void legaPanourile();
    void arataRanduri(const RegistruCalculat& r);
    void golesteGrila();
    void cautaContRegistru();
    void cautaContBancar();
    void cautaContPanou(int camp);
    void cautaPartener(int camp);
    void cautaCodGestiune(int fel);
    void cautaCategorie();
    void cautaContBancarTransfer();
    void perioada();
    void deschidePanoul(PanouIntrare* p, FelIntrare fel);
    void salveazaIntrarea(PanouIntrare* p, FelIntrare fel);
    void citesteAntetul(IntrareRapida& e) const;
    void focusRefuz(PanouIntrare* p, CampIntrare camp, FelIntrare fel);
    void citesteSetarile();
    void deschideOrdinPlata();
    void deschideOrdinIncasare();
    void tiparesteGrila();
    void exporta();
    platform::ui::ButtonEdit* editCont(int camp) const;
    platform::ui::ButtonEdit* editPartener(int camp) const;

    // A reference, so the services have to outlive the window.
    shell::Services& s_;
    // Lookups read through rTrans_, while wTrans_ deletes the work rows; the register's
    // calculation gets both.
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    OptiuniPerioada perioada_;
    // cheie_ marks this window's rows in REGCASA and is empty until the first show. cont_ is the
    // accepted account code, against which a newly typed one is compared.
    QString cheie_, cont_;
    // 0 means none chosen. idCont_ and cont_ change together in alegeContRegistru(); the lookup of
    // a typed account is skipped only when the code is equal and idCont_ is not 0.
    int idCont_ = 0, idContBancar_ = 0, idNota_ = 0, nrNota_ = 0;
    double sold_ = 0;
    // Account codes from the settings, with their ids on the next line; citesteSetarile() fills
    // both at the first show.
    QString contComision_, contAvans_, contViramente_;
    int idContComision_ = 0, idContAvans_ = 0, idContViramente_ = 0;
    int idContGest_ = 0, idClasificare_ = 0, idCentruCost_ = 0, idCategorie_ = 0;
    int idContFurnizor_ = 0, idFurnizor_ = 0, idContClient_ = 0, idClient_ = 0, idPartenerCorespondent_ = 0;
    int idContBancarTransfer_ = 0, idContTransfer_ = 0;
    int mutarePanou_ = 0;
};

} // namespace treasury
