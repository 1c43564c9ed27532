#pragma once
// One quick-entry panel of the cash and bank register: the controls every
// panel has (number, date, explanation, amounts, currency, rate) kept in step,
// with a form where the register adds the panel's own edits.

#include "platform/ui/floating_panel.h"
#include "shell/commands/services.h"
#include "treasury/quick_entry.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace treasury {

// The component names of one panel's common controls.
struct NumePanou {
    const char* panou;
    const char* titlu;
    const char *nrDoc, *data, *explicatii, *nrManual;
    const char *lei, *eticLei, *valuta, *eticValuta;
    const char *moneda, *curs, *cursBnr, *salveaza, *iesire;
};

class PanouIntrare : public platform::ui::FloatingPanel {
    Q_OBJECT
public:
    PanouIntrare(QWidget* window, shell::Services& services, const NumePanou& nume);

    // Opening: the currencies re-read, the proposed number (the generator's
    // next value, not drawn), the date from the header's start date when empty.
    void deschide(platform::db::Transaction& rTrans, FelIntrare fel, const QDate& deLa);
    // The common values into the entry.
    void citeste(IntrareRapida& e) const;
    QDate data() const;
    QString simbolMoneda() const;

    // "Calcul manual sume" of the transfer: the rate follows the two amounts.
    QCheckBox* calculManual = nullptr;

    QLineEdit* nrDoc;
    QLineEdit* dataEdit;
    QLineEdit* explicatii;
    QCheckBox* nrManual;
    QDoubleSpinBox* lei;
    QDoubleSpinBox* valuta;
    QComboBox* moneda;
    QDoubleSpinBox* curs;
    QPushButton* cursBnr;
    QPushButton* salveaza;
    QFormLayout* campuri;   // the panel's own edits

private:
    void leiModificat();
    void valutaModificata();
    void cursModificat();
    void cursulZilei();

    shell::Services& s_;
};

// A date typed as text ("zz.ll.aaaa"); null when empty or not a date.
QDate dataDinText(const QString& text);

} // namespace treasury
