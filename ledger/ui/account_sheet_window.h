#pragma once
// TForm88 "Fisa contului din luna curenta ": one account of the working month,
// every journal line that debits or credits it with its correspondent account
// and partner, optionally narrowed to one partner, its opening and closing
// balances and its turnover by correspondent account. From its rows the notes
// are added, modified, deleted, cloned, reversed and traced to their documents;
// the sheet, the turnover and a note print.

#include "ledger/account_sheet.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui { class Grid; }

namespace ledger {

class BoxEdit;

class TForm88 : public QWidget {
    Q_OBJECT
public:
    explicit TForm88(shell::Services& services, QWidget* parent = nullptr);

    void SeteazaIdCont(int id) { idCont_ = id; }
    void SeteazaCont(const QString& cont) { cont_ = cont; }
    void SeteazaTipCont(const QString& tip) { tipCont_ = tip; }
    void SeteazaAltTip(const QString& altTip) { altTip_ = altTip; }
    void SeteazaIdPartener(int id) { idPartener_ = id; }
    void SeteazaDenumirePartener(const QString& denumire) { denPartener_ = denumire; }
    void SeteazaSoldInitial(double sold) { soldInitial_.valoare = sold; }
    void SeteazaTipSold(const QString& tip) { soldInitial_.tipSold = tip; }
    void SeteazaPozitieGrila(int pozitie) { pozitieGrila_ = pozitie; }

    int idCont() const { return idCont_; }
    int idPartener() const { return idPartener_; }

    // The account of the sheet, as the edit, the picker or another window chose
    // it: its edits, its state and both balance sets; then the sheet reloads.
    void seteazaContul(const ContFisa& cont);
    void alegeContul(const ContFisa& cont);

    void InterogareFisaCont();
    void AltCalculSoldInitial();
    Sold Soldinitial() const;
    SoldFinalCont SoldFinal() const;
    void RulajulContului();
    // The note window closed: the sheet again, on the note.
    void dupaNota(int idJurnCont);

    BoxEdit* cxButtonEdit1;            // "Contul contabil"
    QLineEdit* cxTextEdit1;            // the account's name
    BoxEdit* cxButtonEdit2;            // "Partenerul"
    QLineEdit* cxCurrencyEdit1;        // "Sold initial"
    QLineEdit* cxCurrencyEdit2;        // "Sold final"
    QPushButton* LMDButton6;           // "&Tipareste nota contabila"
    QPushButton* LMDButton7;           // "Actualizare fisa cont"
    QPushButton* LMDButton8;           // "Vizualizare document"
    QTabWidget* tabs;
    platform::ui::Grid* cxGrid1DBTableView1;   // the sheet
    QPushButton* LMDButton9;           // turnover: "Tipareste"
    QCheckBox* cxCheckBox3;            // "Detaliat pe parteneri"
    platform::ui::Grid* cxGrid2DBTableView1;   // the turnover
    QPushButton* LMDButton3;           // "&Adauga Nota contabila "
    QPushButton* LMDButton4;           // "&Modifica"
    QPushButton* LMDButton5;           // "&Sterge"
    QPushButton* LMDButton2;           // "&Iesire"
    QCheckBox* cxCheckBox1;            // "Format simplificat"
    QCheckBox* cxCheckBox2;            // "Direct la imprimanta"
    QPushButton* LMDButton1;           // "&Fisa contului"

    void contulTastat();
    void partenerulTastat();
    void alegeContulDinPlan();
    void alegePartenerul();
    void LMDButton3Click();            // add a note
    void LMDButton4Click();            // modify
    void LMDButton5Click();            // delete
    void Stergenotelecontabilefararestrictii1Click();
    void Vizualizaredocument1Click();
    void Cloneazanotacontabila1Click();
    void Storneazanotacontabila1Click();
    void inAltaLuna(bool stornare);
    void ActualizareFisa();
    void TiparesteFisa();
    void TiparesteRulajul();
    void TiparesteNota();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // An account symbol the user may not see (DREPTURIPLANCONT).
    bool restrictionat(const QString& simbol);
    void reincarca(bool cuRulaj);
    void dupaFiltru();
    void arataSolduri();
    void meniu(const QPoint& p);
    void exportaInExcel();
    void noteNoi(bool stornare, bool inAltaLuna);
    QString text(int row, const char* field) const;

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    int idCont_ = 0, idPartener_ = 0, pozitieGrila_ = -1;
    QString cont_, tipCont_, altTip_, denPartener_;
    SolduriCont solduri_, solduriCont_;
    Sold soldInitial_;
    bool clonare_ = false;
};

} // namespace ledger
