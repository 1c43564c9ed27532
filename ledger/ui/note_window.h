#pragma once
// TForm90 "Note contabile": a journal note written line by line. The header
// (document number, date, note type), the line editor whose boxes and the
// pickers of other areas fill the line object (TNotaContabila), the grid of the
// note's lines edited in place, the planned payments and receipts the note
// closes, and the save. Opened new (mode 1) from the ribbon and the account
// sheet, or holding a stored note (mode 3) from the registers; on closing it
// brings the registers that are open to the note.

#include "ledger/journal_note_line.h"
#include "ledger/note_model.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class EditableSheet;
class UnsavedEdits;
} // namespace platform::ui

namespace ledger {

class BoxEdit;
class DatoriiGrid;
class NoteLinesGrid;

class TForm90 : public QWidget {
    Q_OBJECT
public:
    explicit TForm90(shell::Services& services, QWidget* parent = nullptr);
    ~TForm90() override;

    Q_INVOKABLE void SeteazaModificare(int mod);
    Q_INVOKABLE void SeteazaIdJurnCont(int id);
    Q_INVOKABLE void SeteazaIdNota(int id);
    Q_INVOKABLE void SeteazaRandCurent(int rand);
    void SeteazaDenumirePartenerDebitor(const QString& denumire);
    void SeteazaDenumirePartenerCreditor(const QString& denumire);
    void InitializareValori();

    int modificare() const { return mod_; }
    int idJurnCont() const { return idJurnCont_; }
    int idNota() const { return idNota_; }
    TNotaContabila& notaContabila() { return *linie_; }

    // A note loaded by a register or the account sheet: header, lines and planned debts.
    void incarca(const NotaContabila& nota, bool cuDatoriile);
    // The planned positions chosen in the cash-flow picker.
    void adaugaDatorie(const DatoriePlanificata& d);

    // The header.
    QLineEdit* cxTextEdit1;          // "Nr.document"
    QDateEdit* cxDateEdit1;          // "Data"
    BoxEdit* cxCurrencyEdit1;        // "Nr. nota contabila"
    QCheckBox* inregistreazainproductie;
    QPushButton* cxButton4;          // "Curs BNR"
    // The line editor.
    BoxEdit* cxButtonEdit2;          // "Contul debitor"
    BoxEdit* cxButtonEdit4;          // "Partenerul debitor"
    BoxEdit* cxButtonEdit3;          // "Contul creditor"
    BoxEdit* cxButtonEdit5;          // "Partenerul creditor"
    QDoubleSpinBox* cxCurrencyEdit4; // "Suma in RON"
    QDoubleSpinBox* cxCurrencyEdit5; // "Curs valutar"
    QDoubleSpinBox* cxCalcEdit1;     // "Suma in valuta"
    QComboBox* cxLookupComboBox2;    // "Moneda"
    BoxEdit* cxButtonEdit6;          // "Nr. jurnal TVA"
    QLineEdit* cxTextEdit3;          // the VAT journal's name
    BoxEdit* cxButtonEdit7;          // "Efect de plata/incasare"
    QLineEdit* cxTextEdit2;          // "Referinta"
    BoxEdit* cxButtonEdit12;         // "Tax Code"
    BoxEdit* cxButtonEdit1;          // "TaxType"
    QDoubleSpinBox* cxCurrencyEdit2; // "Tax Amount"
    QDoubleSpinBox* cxCurrencyEdit3; // "Cota taxa"
    QComboBox* cxComboBox1;          // "Debit/Credit Indicator"
    BoxEdit* cxButtonEdit10;         // "Contul de gestiune"
    BoxEdit* cxButtonEdit8;          // "Clasificarea chelt."
    BoxEdit* cxButtonEdit11;         // "Centru de cost"
    BoxEdit* cxButtonEdit9;          // "Comanda productie"
    QLineEdit* cxTextEdit4;          // "Explicatii"
    QPushButton* cxButton1;          // "&Adauga"
    QPushButton* cxButton3;          // "S&terge"
    // The tabs.
    QTabWidget* tabs;
    NoteLinesGrid* ncgrid;
    QPushButton* cxButton9;          // planned debts: "A&dauga"
    QPushButton* cxButton10;         // planned debts: "Ster&ge"
    DatoriiGrid* datplan;
    // The bottom bar.
    QPushButton* cxButton8;          // "&Salveaza"
    QPushButton* cxButton7;          // "&Iesire"
    QCheckBox* cxCheckBox1;          // "Parteneri facultativ"
    QCheckBox* cxCheckBox2;          // "Numai operatiuni in RON"
    QCheckBox* cxCheckBox4;          // "Numai operatiuni in Valuta"

    // Handlers.
    void LMDButton1Click();          // "&Salveaza"
    void cxButton1Click();           // "&Adauga"
    void cxButton3Click();           // "S&terge"
    void cxButton4Click();           // "Curs BNR"
    void ActualizareCursValutar();   // the grid's "Actualizare curs valutar ..."

    // The line editor's checks, run when a box is left.
    void verificaNrNota();
    void verificaCont(bool debit);
    void verificaPartener(bool debit);
    void verificaJurnalTva();
    void verificaCodGestiune(int fel);
    void verificaComanda();
    void verificaCodTaxa();
    void verificaTipTaxa();
    void sumaInValutaConfirmata();
    void sumaInRonConfirmata();
    void cursConfirmat();

    // The grid's check of a typed cell (7.204).
    void celulaEditata(int row, const QString& field, const QString& text);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void construiesteAntetul(QWidget* parent);
    QWidget* construiesteEditorul();
    QWidget* construiesteTaburile();
    void conecteaza();
    void deschideAlegerea(const QString& picker, int mod, const QString& cautare = {});
    void alegeInGrila(int row, const QString& field);
    void alegeEfect(bool inGrila, int row);
    void cautaPartenerInGrila(int row, bool debit, const QString& text);
    void reincarcaMonedele();
    double cursulZilei(const QString& simbol, double curent, bool* gasit);
    NotaContabila notaDinFereastra() const;
    QVector<DatoriePlanificata> datoriile() const;
    void inchideCuRegistrele();
    QString simbolMoneda() const;

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    int mod_ = 1, idJurnCont_ = 0, idNota_ = 0, randCurent_ = -1;
    QString denPartD_, denPartC_;
    std::unique_ptr<TNotaContabila> linie_;
    std::unique_ptr<platform::ui::UnsavedEdits> modificari_;
    bool inchidereConfirmata_ = false;
};

// The note window of the run, made when missing (a register that loads a note
// into it shows it after).
TForm90* fereastraNotei(shell::Services& services);

} // namespace ledger
