/*
 * Declares the entry form for one endorsement, which other windows drive from outside. The setters
 * and incarca prepare a document before it is shown, the alege and adauga methods take in picked
 * rows, and LMDButton2Click saves. They share the record g_, whose ids and invoice lines follow
 * each pick, while its header texts are only as recent as the last load or press of the save
 * button; girare() returns it in that state.
 */
#pragma once
// TForm525 "Girari": one endorsement of a received payment instrument to a
// partner, with the partner's invoices it settles.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"
#include "treasury/endorsement.h"

#include <QWidget>

class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class ButtonEdit; class Grid; }
namespace shell { class PickedRow; }

namespace treasury {

class TForm525 : public QWidget {
    Q_OBJECT
public:
    explicit TForm525(shell::Services& services, QWidget* parent = nullptr);

    // 0 stands for a new document, and 1 is what the register sets for a modification. Call it
    // before show().
    Q_INVOKABLE void SeteazaModificare(int mod) { g_.modificare = mod; }
    void SeteazaIdDoc(int id) { g_.idDoc = id; }
    void SeteazaIdJurnCont(int id) { g_.idJurnCont = id; }
    void SeteazaIdEfect(int id) { g_.idEfect = id; }
    void SeteazaIdEfectInitial(int id) { g_.idEfectInitial = id; }
    void SeteazaIdPartenerEfect(int id) { g_.idPartenerEfect = id; }
    void SeteazaIdPartener(int id) { g_.idPartener = id; }
    void SeteazaDenumirePartener(const QString& d) { denPartener_ = d; }
    void SeteazaIdContDebit(int id) { g_.idContDebit = id; }
    void SeteazaIdContCredit(int id) { g_.idContCredit = id; }
    void SeteazaIdNota(int id) { g_.idNota = id; }

    // The register's "&Modifica": the endorsement, its instrument's partner and value, its note number.
    void incarca(const Endorsement& g, const QString& emisDe, double totalEfect, int nrNota);
    // What the pickers write back.
    void alegeEfect(const shell::PickedRow& r);
    void alegePartener(const shell::PickedRow& r);
    bool alegeCont(bool debit, const shell::PickedRow& r);
    void adaugaFactura(const shell::PickedRow& r);
    void LMDButton2Click();   // "&Salveaza"
    const Endorsement& girare() const { return g_; }

    QLineEdit* dxEdit1;
    QDateEdit* dxDateEdit1;
    QDoubleSpinBox* dxCurrencyEdit1;   // "Valoare"
    QDoubleSpinBox* cxCurrencyEdit2;   // "Nr. nota contabila"
    platform::ui::ButtonEdit* dxEdit4;
    platform::ui::ButtonEdit* dxEdit5;
    platform::ui::ButtonEdit* dxEdit2;
    QLineEdit* dxEdit6;
    platform::ui::ButtonEdit* cxButtonEdit7;
    QLineEdit* cxTextEdit1;
    QDoubleSpinBox* cxCurrencyEdit3;
    QDoubleSpinBox* cxCurrencyEdit1;
    platform::ui::Grid* factTableView1;
    QPushButton* LMDButton4;
    QPushButton* LMDButton5;
    QPushButton* LMDButton2;
    QPushButton* LMDButton1;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void afiseaza();
    void alegeFacturi();
    void stergeRanduri();

    // Held by reference, so the services must outlive the window.
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    Endorsement g_;
    // Names that go with the partner and account ids in g_; the checks run on leaving a field
    // receive the name and the id together.
    QString denPartener_, contDebit_, contCredit_;
    // Set by the save button and read in closeEvent, which contacts the register only when it is
    // true.
    bool salvareApasata_ = false;
};

} // namespace treasury
