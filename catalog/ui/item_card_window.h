/*
 * The item card is an editor for one catalogue item whose state lives in two places. Public
 * widgets hold what is shown and typed, while the private record f_ receives ids and mode flags
 * that arrive through the setters. A picker that changes a lookup therefore has two things to do:
 * write the text into the widget and pass the matching id. An opener prepares the card as new,
 * cloned or modified, the user edits it, and the save reads widgets, grids and f_ together as one
 * record.
 */
#pragma once
// TForm2 "Articol nou": the item card, in its new (also clone) and modify modes.
// Its fields and grids are copied into a FisaArticol for the save; the lookups
// fill the ids it keeps; the pickers of other areas are reached by name.

#include "catalog/item_card_prices.h"
#include "catalog/item_card_record.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace catalog {

class GrilaFisa;

// Pickers find the open card with commands().window<TForm2>() and test the result for null before
// writing, so the setters and widgets they need are public.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    // The widget pointers declared below have no initialisers, so they hold no usable value until
    // construction has created the widgets.
    explicit TForm2(shell::Services& services, QWidget* parent = nullptr);

    // setters of the openers and pickers
    Q_INVOKABLE void SeteazaModificare(int mod) { f_.mod = mod; }
    // Like the other setters of this block, this one stores its value and does nothing more: no
    // widget is refreshed and nothing is loaded, so a caller that wants the change visible must
    // also write the widget.
    Q_INVOKABLE void SeteazaIsClonare(bool clonare) { f_.isClonare = clonare; }
    Q_INVOKABLE void SeteazaCodInitial(const QString& cod) { f_.codInitial = cod; }
    Q_INVOKABLE void SeteazaDenumireInitiala(const QString& d) { f_.denumireInitiala = d; }
    Q_INVOKABLE void SeteazaRevizieInitiala(const QString& r) { f_.revizieInitiala = r; }
    Q_INVOKABLE void SeteazaCodBareInitial(const QString& c) { f_.codBareInitial = c; }
    Q_INVOKABLE void SeteazaIdUm(int id) { f_.idUm = id; }
    Q_INVOKABLE void SeteazaIdUmSec(int id) { f_.idUmSec = id; }
    Q_INVOKABLE void SeteazaIdUmLiv(int id) { f_.idUmLiv = id; }
    // Unit names are kept in window members beside f_, while the unit ids go into f_. Name and id
    // come through separate calls, so a caller that changes the unit has to pass both.
    Q_INVOKABLE void SeteazaDenumireUm(const QString& d) { denUm_ = d; }
    Q_INVOKABLE void SeteazaDenumireUmSec(const QString& d) { denUmSec_ = d; }
    Q_INVOKABLE void SeteazaDenumireUmLiv(const QString& d) { denUmLiv_ = d; }
    Q_INVOKABLE void SeteazaIdGrupaP(int id) { f_.idGrupaP = id; }
    Q_INVOKABLE void SeteazaIdCodCpv(int id) { f_.idCodCpv = id; }
    Q_INVOKABLE void SeteazaIdCalculatie(int id) { f_.idCalculatie = id; }
    Q_INVOKABLE void SeteazaIdSablonProd(int id) { f_.idSablonProd = id; }
    Q_INVOKABLE void SeteazaDenumireFurnizor(const QString& d) { denFurnizor_ = d; }
    Q_INVOKABLE void SeteazaIdClasa(int id) { f_.idClasa = id; }
    // The class code goes to codClasaValidat_ and not into f_, unlike the class id, length and
    // counter set next to it.
    Q_INVOKABLE void SeteazaCodClasa(const QString& c) { codClasaValidat_ = c; }
    Q_INVOKABLE void SeteazaLungimeClasa(int l) { f_.lungimeClasa = l; }
    Q_INVOKABLE void SeteazaContorClasa(int c) { f_.contorClasa = c; }
    Q_INVOKABLE void SeteazaIsProdus(int p) { f_.isProdus = p; }
    Q_INVOKABLE void SeteazaCodDinClasa(bool b) { f_.codDinClasa = b; }
    Q_INVOKABLE void SeteazaIdProdusComercial(int id) { f_.idProdusComercial = id; }
    Q_INVOKABLE void SeteazaRestrictiiGrupe(bool b) { f_.restrictiiGrupe = b; }
    Q_INVOKABLE void SeteazaKgObligatoriu(bool b) { f_.kgObligatoriu = b; }
    Q_INVOKABLE void SeteazaCodPeNrOrdine(bool b) { f_.codPeNrOrdine = b; }

    // The openers of the item register: a new item, a clone of an item, or the
    // item to modify (fields, grids and the values as loaded). False when the
    // item is not found.
    void DeschideArticolNou();
    bool DeschideClona(const QString& idProd);
    bool DeschideModificare(const QString& idProd, bool dreptCalitateMaterial);

    // The card as the save takes it, and shown back.
    FisaArticol citesteFisa() const;
    // citesteFisa() is const and returns the record by value, so changing that copy leaves the
    // card alone; this method is the way to bring an altered record back on screen.
    void arataFisa(const FisaArticol& f);

    // what pickers write into; `tip` is the unit picker's mode (1 stock, 4 secondary, 7 delivery)
    void alegeUm(int tip, int idUm, const QString& nume);
    // The keys of valori are column names of the named grid. The parameter picker, for example,
    // writes "param" and "idparam" to "paramart" in one call, which keeps the visible name and its
    // id together.
    void scrieInGrila(const QString& grila, const QHash<QString, QVariant>& valori);
    // Used by the registers whose choice becomes a new line: a chosen outside service arrives as
    // one call on "serv" with its name, unit, value and id.
    void adaugaRand(const QString& grila, const QHash<QString, QVariant>& valori);
    // The class register's choice: the class fields and its parameters in the generator grid.
    void alegeClasa(int idClasa);
    GrilaFisa* grila(const QString& nume) const;

    // "&Salveaza": true when the item was saved (the card then closes).
    bool Button1Click();
    QString ReturneazaCod(const QString& litera);

    // header
    QLineEdit *Edit1, *Edit2, *cxTextEdit8, *dxEdit4, *cxButtonEdit3, *dxEdit1, *cxTextEdit2, *cxButtonEdit4, *cxButtonEdit7,
        *cxButtonEdit10, *cxTextEdit9, *cxTextEdit10, *cxTextEdit11;
    QComboBox* cxComboBox3;
    QCheckBox *cxCheckBox5, *cxCheckBox7;
    // main tab
    QDoubleSpinBox *dxCurrencyEdit3, *cxCurrencyEdit5, *cxCurrencyEdit12, *cxCurrencyEdit23, *cxCurrencyEdit30, *cxCurrencyEdit13,
        *dxCurrencyEdit1, *cxCurrencyEdit1, *cxCurrencyEdit3, *cxCurrencyEdit24, *cxCurrencyEdit25, *cxCurrencyEdit28,
        *cxCurrencyEdit26, *cxCurrencyEdit29, *cxCurrencyEdit27, *cxCurrencyEdit2, *cxCurrencyEdit7, *dxCurrencyEdit2,
        *cxCurrencyEdit14, *cxCurrencyEdit18, *cxCurrencyEdit20, *cxCurrencyEdit15, *cxCurrencyEdit19, *cxCurrencyEdit16,
        *cxCurrencyEdit17, *cxCurrencyEdit21;
    QComboBox *umMasaNeta, *cxComboBox2, *umAmbalaj, *umMasaBruta, *umMasaLungKg, *umMasaLungLg, *umLungime, *umLatime, *umInaltime,
        *umDiametru, *umDiametruInt, *umGrosime, *cxComboBox13, *cxComboBox14, *cxLookupComboBox1;
    QLineEdit *dxEdit2, *dxEdit5, *cxTextEdit7, *cxTextEdit6, *cxButtonEdit8, *cxTextEdit1, *dxEdit7, *dxEdit6, *cxButtonEdit11,
        *cxButtonEdit12, *cxButtonEdit13;
    QRadioButton *LMDRadioButton1, *LMDRadioButton2;
    QCheckBox *ctc, *calMatObl, *ofertare, *mediu, *isRevizie, *isServiciu;
    // prices tab
    QDoubleSpinBox *cxCurrencyEdit4, *cxCurrencyEdit6, *cxCurrencyEdit8, *cxCurrencyEdit9, *cxCurrencyEdit11, *cxCurrencyEdit10;
    QComboBox* cxComboBox1;
    QLineEdit *cxButtonEdit9, *cxButtonEdit5, *cxButtonEdit6;
    // class tab
    QLineEdit *cxButtonEdit1, *cxButtonEdit2, *cxTextEdit5, *cxTextEdit3, *cxTextEdit4;
    QDoubleSpinBox* cxCurrencyEdit22;
    QCheckBox *cxCheckBox3, *cxCheckBox6;
    QPushButton* cxButton9;
    QPlainTextEdit* descriere;
    // bottom bar
    QPushButton *Button1, *Button3, *LMDButton2;
    QCheckBox* cxCheckBox2;
    QTabWidget* tabs;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void construiesteAntet(QGridLayout* g);
    QWidget* paginaDetalii();
    QWidget* paginaContare();
    QWidget* paginaPreturi();
    QWidget* paginaGenerator();
    QWidget* paginaCoduri(const QString& grila, bool clienti);
    // Both callbacks are taken by const reference and may be temporaries of the caller, so a
    // button connection has to capture copies; a kept reference would dangle once this call
    // returns.
    QWidget* butoaneGrila(GrilaFisa* g, const char* adauga, const char* sterge, const std::function<void()>& laAdauga,
                          const std::function<void()>& laSterge);
    void conecteaza();
    void conecteazaPreturi();
    void conecteazaGrile();
    void FormShow();
    void aplicaSetari();

    // lookups
    void valideazaUm(QLineEdit* e, int tip);
    void valideazaFurnizor();
    void valideazaCorespondent();
    void valideazaIntrastat();
    void valideazaCpv();
    // The grid, row, column and extra value are also the first four arguments of cautaNume,
    // cautaCont and cautaSimbol, so one cell can be handed on unchanged while the remaining
    // arguments name the table and columns to search.
    void valideazaCelula(GrilaFisa* g, int rand, const QString& coloana, const QVariant& inainte);
    void cautaNume(GrilaFisa* g, int rand, const QString& coloana, const QVariant& inainte, const QString& tabela,
                   const QString& cheie, const QString& coloanaId, const QString& picker, int mod);
    void cautaCont(GrilaFisa* g, int rand, const QString& coloana, const QVariant& inainte, const QString& coloanaId);
    void cautaSimbol(GrilaFisa* g, int rand, const QString& coloana, const QVariant& inainte, const QString& tabela,
                     const QString& camp, const QString& cheie, const QString& coloanaId);
    void deschidePicker(const QString& picker, int mod);

    // coding
    void Edit2PropertiesChange();
    void LMDButton2Click();
    void cxButtonEdit1Exit();
    void cxButton9Click();
    // The optional lets a caller tell "no code" from a code that is an empty string, so test it
    // before reading the value.
    std::optional<QString> codValoare(int idParam, const QString& valoare);
    QStringList valoriParametru(int idParam);
    std::vector<RandGenerator> randuriGenerator() const;
    void arataGenerator(const std::vector<RandGenerator>& randuri);

    // prices and sizes
    void derivaReferinta(int baza);
    void derivaRand(int rand, int baza);
    void recalculeazaPreturi();
    void pretpartSelectionChanged();
    void bazapretPropertiesValidate(int rand);
    void stampileaza(int rand);
    // The calculation gets the sizes by non-const reference and edits them in place, so callers
    // pass only the formula that differs.
    void aplicaDimensiuni(const std::function<void(Dimensiuni&)>& calcul);

    bool confirmaStergerea(GrilaFisa* g, bool faraSelectie);

    // Held by reference, so the services object must outlive the window.
    shell::Services& s_;
    // Members are initialised in declaration order, so s_ is already bound when the transactions
    // are built and can supply their database. Keep it declared first.
    platform::db::Transaction rTrans_, wTrans_;
    // Working record for values that come without a widget of their own, such as ids and the clone
    // flag.
    FisaArticol f_;
    QString denUm_, denUmSec_, denUmLiv_, denFurnizor_, codClasaValidat_;
    bool salvatOk_ = false;
    bool umplere_ = false;
    // The hash stores plain pointers and deletes nothing: removing an entry does not destroy its
    // grid, and a grid destroyed elsewhere leaves a dangling entry behind.
    QHash<QString, GrilaFisa*> grile_;
};

} // namespace catalog
