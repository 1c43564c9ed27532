#pragma once
// "Tipareste &registru" of the cash and bank registers: the window's rows of
// its work table, day by day with the balance before each day, the day and
// running totals and the final balance, in the print preview.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDate>
#include <QString>

class QWidget;

namespace treasury {

struct TiparireRegistru {
    bool valuta = false;            // "RegCasaVal" over REGCASAVAL, else "RegCasa" over REGCASA
    QString cheie;                  // the window's instance key
    bool interval = false;          // "Numai perioada" with both dates
    QDate deLa, pinaLa;
    QString titlu;                  // "Titlu registru"
    QString cont;                   // account code + "-" + name
    double sold = 0, soldVal = 0;   // final balances
    QString simbolMoneda;
};

// Nothing when the window has no rows.
void TiparesteRegistrul(shell::Services& s, QWidget* parinte, platform::db::Transaction& rTrans, const TiparireRegistru& t);

} // namespace treasury
