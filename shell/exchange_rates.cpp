/*
 * Looks up the rate of a currency symbol on one exact date and optionally raises it by a
 * percentage; without a row the rate is 1.0.
 */
#include "shell/exchange_rates.h"

#include "platform/db/query.h"
#include "shell/rounding.h"

namespace shell {

void CursValutar(kdb::Database& db, kdb::Transaction& tr, const QString& Simbol, const QDate& Data, bool& Gasit,
                 double& Curs, const CursAlterat& alterat)
{
    Curs = 1.0;
    Gasit = false;
    kdb::Query q(tr);
    q.setSql(QStringLiteral("select a.curs  from  cursvalnew  a where a.DATACURS=:DATACURS and a.SIMBOL=:SIMBOL "));
    q.set(QStringLiteral("DATACURS"), Data);
    q.set(QStringLiteral("SIMBOL"), Simbol);
    q.open();
    if (!q.eof()) {
        Gasit = true;
        Curs = q.field(QStringLiteral("curs")).asDouble();
    }
    // Applies to the default too: at 2 percent, 1.0 becomes 1.02, so only Gasit tells whether a
    // rate exists.
    if (alterat.CursBnrAlterat)
        Curs += RotunjireZecimale(4, Curs * alterat.ProcentCursAlterat / 100);
}

} // namespace shell
