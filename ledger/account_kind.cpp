/*
 * Turns an account's ALTTIP into two 0/1 flags by searching its text, so "27" sets both of them.
 */
#include "ledger/account_kind.h"

namespace ledger {

TipCont TipContDupaAltTip(const QVariant& altTip)
{
    TipCont t;
    if (altTip.isNull())
        return t;
    const QString text = altTip.toString().trimmed();
    t.partener = text.contains(QLatin1Char('1')) || text.contains(QLatin1Char('2')) ? 1 : 0;
    t.efect = text.contains(QLatin1Char('7')) ? 1 : 0;
    return t;
}

} // namespace ledger
