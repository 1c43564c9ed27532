#pragma once
// The exchange rate of a currency on a date, as documents read it.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QString>

namespace treasury {

// The main window's ribbon setting "Curs valutar  BNR alterat cu": when on,
// every rate read is raised by the percentage.
struct CursAlterat {
    bool CursBnrAlterat = false;
    double ProcentCursAlterat = 0.0;
};

// Gasit tells whether CURSVALNEW holds the rate; without one Curs is 1 (raised
// like any rate when the setting is on). Database errors reach the caller.
void CursValutar(platform::db::Database& db, platform::db::Transaction& tr, const QString& Simbol, const QDate& Data, bool& Gasit,
                 double& Curs, const CursAlterat& alterat);

} // namespace treasury
