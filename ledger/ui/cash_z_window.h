#pragma once
// TForm844 "Inregistrare monetare": the Z reports of the fiscal cash
// registers, listed for every month, entered and changed in the working
// month through the entry panel, each posted as its own note.

#include "ledger/cash_z_reports.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace platform::ui { class Grid; }

namespace ledger {

class BoxEdit;

class TForm844 : public QWidget {
    Q_OBJECT
public:
    explicit TForm844(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModificare(int v) { mod_ = v; }
    Q_INVOKABLE void SeteazaId(int v) { m_.id = v; }
    Q_INVOKABLE void SeteazaIdJurnCont(int v) { m_.idJurnCont = v; }
    Q_INVOKABLE void SeteazaIdContCasa(int v) { m_.idContCasa = v; }
    Q_INVOKABLE void SeteazaIdContVenit(int v) { m_.idContVenit = v; }
    Q_INVOKABLE void SeteazaIdContTva(int v) { m_.idContTva = v; }
    Q_INVOKABLE void SeteazaIdJurnBaza(int v) { m_.idJurnBaza = v; }
    Q_INVOKABLE void SeteazaIdJurnTva(int v) { m_.idJurnTva = v; }
    Q_INVOKABLE void SeteazaIdLista(int v) { m_.idLista = v; }
    Q_INVOKABLE void SeteazaIdNota(int v) { m_.idNota = v; }
    void SeteazaDenContCasa(const QString& v) { denCasa_ = v; }
    void SeteazaDenContVenit(const QString& v) { denVenit_ = v; }
    void SeteazaDenContTva(const QString& v) { denTva_ = v; }
    // An account chosen in the chart (0 cash, 1 revenue, 2 output VAT).
    void contAles(int fel, int id, const QString& simbol);
    // A VAT code chosen in its picker or typed.
    void codTvaAles(const QString& cod);

    void InterogareMonetare();
    void BitBtn1Click();   // "&Adauga"
    void BitBtn2Click();   // "&Modifica"
    void BitBtn3Click();   // "&Sterge"
    void BitBtn5Click();   // the panel's save
    void cxButton1Click(); // the panel's exit
    void LMDButton2Click(); // "&Operatii contabile"

    QLineEdit* LabeledEdit1;        // "Nr. monetar ..."
    QPushButton* LMDButton2;
    platform::ui::Grid* cxGrid2DBTableView2;
    QWidget* bara;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* cxButton3;         // "&Tipareste"
    QPushButton* LMDButton12;       // "&Export in Excel"
    QWidget* panou;
    QLineEdit* cxTextEdit1;         // "Nr. monetar"
    QDateEdit* cxDateEdit1;         // "Data monetar"
    QLineEdit* cxTextEdit2;         // "Nr. AMEF"
    QSpinBox* cxSpinEdit1;          // "Nr. bonuri fiscale"
    BoxEdit* cxButtonEdit14;        // "Cod lista TVA"
    QDoubleSpinBox* cotaTva;        // "Cota TVA"
    QLineEdit* codSaft;             // "Cod SAF-T"
    QLineEdit* taxType;             // "Taxtype"
    QLineEdit* jurnalBaza;          // "Nr. jurnal  baza TVA"
    QLineEdit* jurnalTva;           // "Nr. jurnal TVA"
    QDoubleSpinBox* cxCurrencyEdit1; // "Valoare cu tva"
    QDoubleSpinBox* cxCurrencyEdit2; // "Valoare fara tva"
    QDoubleSpinBox* cxCurrencyEdit3; // "Valoare TVA"
    BoxEdit* cxButtonEdit1;         // "Cont casa"
    BoxEdit* cxButtonEdit3;         // "Cont venit"
    BoxEdit* cxButtonEdit2;         // "Cont TVA colectat"
    QSpinBox* dxCurrencyEdit3;      // "Nr.  nota contabila"
    QLineEdit* cxTextEdit3;         // "Explicatii"
    QPushButton* BitBtn5;
    QPushButton* cxButton1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void arataPanoul(bool da);
    void verificaCont(int fel);
    void sume(const SumeMonetar& s);
    void golesteDocumentul();
    std::optional<CodTvaLivrare> cautaCodTva(const QString& cod);
    void umpleCodTva(const std::optional<CodTvaLivrare>& c);

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    Monetar m_;
    int mod_ = 0;
    QString denCasa_, denVenit_, denTva_;
};

void inregistreazaModurileMonetarelor(shell::Services& services);

} // namespace ledger
