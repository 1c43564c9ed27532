#pragma once
// TForm767 "Centralizator iesiri": the earlier sales of the invoice's client,
// by lot and sale price or by issue row, from which the user chooses what to
// reverse; the choice goes to TForm769 for the quantities.

#include "platform/db/transaction.h"
#include "sales/invoice_reversal.h"
#include "shell/commands/services.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui { class Grid; }

namespace sales {

class TForm41;

class TForm767 : public QDialog {
    Q_OBJECT
public:
    explicit TForm767(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int Mod) { mod_ = Mod; }
    Q_INVOKABLE void SeteazaIdClient(int Id) { cautare_.idClient = Id; }
    Q_INVOKABLE void SeteazaIdDoc(int Id) { cautare_.idDoc = Id; }
    Q_INVOKABLE void SeteazaIdDocTmp(const QString& Id) { cautare_.idDocTmp = Id; }

    void InterogareIesiriCentralizate();
    void InterogareIesiriDetaliate();
    void cxButton1Click();      // "&Cauta"
    void cxButton2Click();      // "&Valideaza alegerea"

    QTabWidget* cxPageControl1;
    platform::ui::Grid* centralizat;
    platform::ui::Grid* detaliat;
    QComboBox* optiuneFiltru;   // "Optiune filtru"
    QLineEdit* cxTextEdit1;     // "Filtru ..."
    QCheckBox* totiClientii;    // "Toti clientii"
    QPushButton* cxButton1;
    QPushButton* cxButton2;
    QPushButton* cxButton9;

private:
    void citesteCautarea();
    // ValideazaAlegerea / ValideazaAlegerea1: the chosen rows of a list into TForm769.
    void valideaza(platform::ui::Grid* g, bool dinCentralizat);

    shell::Services& s_;
    platform::db::Transaction rTr_;
    CautareStornari cautare_;
    int mod_ = 0;
};

// cxButton4Click ("Adauga &pozitii storno") of the invoice: its checks, then TForm767.
void adaugaPozitiiStorno(TForm41& w, shell::Services& services);
// The goods bar's button "Adauga &pozitii storno" (cxButton4).
QPushButton* butonPozitiiStorno(TForm41& w, shell::Services& services);

} // namespace sales
