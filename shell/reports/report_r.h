#pragma once
// Tr (instance r): stock sheets, cash register, account sheets and movements,
// receptions, the accounting note, production-order sheets, the English statement.
// The two account sheets compute their balances while they print.

#include "shell/reports/report_modules.h"

namespace shell {

// What the account-sheet window knows of the account it prints.
struct DateCont {
    QString tip;                 // "Activ", "Pasiv" or "Bifunctional"
    double soldInitial = 0;
    QString parteSold;           // "P": a bifunctional account opens on the credit side
};

// Closing balance after the cumulative debit and credit; another type text leaves
// `anterior` as it is.
double SoldFinalCont(const DateCont& cont, double rulajDebit, double rulajCredit, double anterior = 0);
// Balance of the sheet by document after one more line. A bifunctional account
// shows the absolute value of its signed running balance, as the sheet by month does.
double SoldDupaLinie(const DateCont& cont, double soldCurent, double debit, double credit, bool primaLinie);

class Tr : public ModulRapoarte {
public:
    Tr();

    // Set by the printing window before each print of rfisacontc or rfisacfact.
    DateCont Cont;

protected:
    void InregistreazaFunctii(platform::report::Report& raport) override;

private:
    struct StareFisa {
        int linii = 0;
        double debit = 0, credit = 0, sold = 0;
        QString luna;
    } stare_;
};

} // namespace shell
