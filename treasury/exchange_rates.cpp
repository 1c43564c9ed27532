/*
 * Looks up a currency's stored rate for one date and, when the setting asks for it, raises it by a
 * percentage.
 */
#include "treasury/exchange_rates.h"

#include "platform/db/query.h"
#include "shell/text/rounding.h"

namespace treasury {

void CursValutar(platform::db::Database& db, platform::db::Transaction& tr, const QString& Simbol, const QDate& Data, bool& Gasit,
                 double& Curs, const CursAlterat& alterat)
{
    Curs = 1.0;
    Gasit = false;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select a.curs  from  cursvalnew  a where a.DATACURS=:DATACURS and a.SIMBOL=:SIMBOL "));
    q.set(QStringLiteral("DATACURS"), Data);
    q.set(QStringLiteral("SIMBOL"), Simbol);
    q.open();
    if (!q.eof()) {
        Gasit = true;
        Curs = q.field(QStringLiteral("curs")).asDouble();
    }
    // Only the increase is rounded: 4.9768 raised by 2 gains 0.0995 and gives 5.0763. A missing
    // rate is raised from 1 to 1.02.
    if (alterat.CursBnrAlterat)
        Curs += shell::RotunjireZecimale(4, Curs * alterat.ProcentCursAlterat / 100);
}

} // namespace treasury
