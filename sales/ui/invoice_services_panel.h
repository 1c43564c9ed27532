#pragma once
// The tab "Servicii facturate /Produse facturate in avans" of TForm41: the
// service grid `sv` with its bar, its typed cells and their lookups, and the
// choice of the advance a "Storno avans" line reverses.

#include "platform/db/transaction.h"
#include "sales/invoice_services_values.h"
#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sales {

class GrilaLinii;
class TForm41;

class PanouServicii : public QWidget {
    Q_OBJECT
public:
    PanouServicii(shell::Services& services, TForm41& fereastra);

    // After the window's invoice was replaced (a saved invoice opened).
    void arata();
    // The typed text of a cell of service line `row`; false when refused.
    bool editeaza(int row, const QString& field, const QString& text);
    void LMDButton10Click();    // "A&dauga"
    void LMDButton11Click();    // "S&terge"
    // The chosen advance on the focused "Storno avans" line.
    void alegeAvans(const AvansRamas& a);
    void svPozAvansPropertiesButtonClick();
    void Stergestornoavans1Click();
    // A picker's choice into the focused line: Intrastat code, VAT code, account.
    bool scrieIntrastat(const QString& cod);
    bool scrieCodTva(const QString& codTaxa);
    bool scrieCont(int idCont, const QString& cont, const QString& felCont);
    void cxButton17Click();     // "Aplica discount": shows the discount panel
    void cxButton18Click();     // the panel's "&Salveaza"

    GrilaLinii* sv;
    QPushButton* LMDButton10;
    QPushButton* LMDButton11;
    QPushButton* stornoAvans;
    QCheckBox* inchideCantitate;
    QPushButton* cxButton20;    // "Aplica discount"
    // the discount panel, kept with its choices while the window is open
    QDialog* panouDiscount;
    QRadioButton* cxRadioButton1;   // "Discount procentual"
    QRadioButton* cxRadioButton2;   // "Discount ca valoare"
    QLineEdit* cxCurrencyEdit18;

private:
    QList<LinieServiciu>& linii();
    double curs() const;
    void arataLinie(int row);
    void totaluri();
    bool cautaServiciu(LinieServiciu& l, const QString& text);
    bool cautaCont(LinieServiciu& l, const QString& text);
    QString cautaUmEfact(const QString& text);

    shell::Services& s_;
    TForm41& w_;
    platform::db::Transaction rTr_;
};

// The pickers' handlers that write into the focused service line.
void inregistreazaAlegerileServiciilor(shell::Services& services);

} // namespace sales
