#pragma once
// The guarantee row of the receipt tab ("Garantie de buna executie", the bank
// letter or policy, the phase percentages) with the contract and the works it
// needs, and the guarantee panel shown while the box is ticked.

#include "shell/commands/services.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace sales {

class TForm41;

class PanouGarantii : public QWidget {
public:
    PanouGarantii(shell::Services& s, TForm41& w);

    // The fields from the invoice's guarantee (after a reload or a recalculation).
    void arata();

    QLineEdit* nrContract;        // "Nr. contract"
    QLineEdit* lucrare;           // "Lucrare/Obiectiv"
    QCheckBox* cxCheckBox5;       // "Garantie de buna executie"
    QCheckBox* scrisoare;         // "SGB /Polita asigurare"
    QDateEdit* dataSgb;           // "Data expirarii SGB /Polita"
    QLineEdit* cxCurrencyEdit12, *cxCurrencyEdit13;   // phase percentages
    QWidget* panou;
    QLineEdit* total;             // "Garantie de buna executie" (amount)
    QLineEdit* cxCurrencyEdit8, *cxCurrencyEdit9;     // phase amounts
    QLineEdit* cxCurrencyEdit10, *cxCurrencyEdit11;   // days
    QDateEdit* cxDateEdit3, *cxDateEdit4;             // due dates
    QLineEdit* explicatii;

    void cxCheckBox5Click();
    void schimbaContract();
    void schimbaLucrare();

private:
    double totalFaraTva() const;

    shell::Services& s_;
    TForm41& w_;
};

} // namespace sales
