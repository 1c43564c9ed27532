/*
 * Picks the colour and font marks of a lot. Each matching rule replaces the whole style, so marks
 * never add up: a lot expiring today that is also blocked loses its bold. An invalid expiry date
 * skips the date rules.
 */
#include "stock/lot_row_style.h"

#include <cstdlib>

namespace stock {

LotRowStyle lotRowStyle(const QDate& expiry, const QDate& today, bool blocked, const QString& statusStoc)
{
    LotRowStyle s;
    if (expiry.isValid()) {
        if (expiry < today)
            s = {kExpired, true, false, false};
        if (std::abs(today.daysTo(expiry)) < 3)
            s = {kExpiresIn3Days, false, false, false};
        if (expiry == today)
            s = {kExpiresToday, false, true, false};
    }
    if (blocked)
        s = {0xFFA346, true, false, false};
    const QString status = statusStoc.trimmed();
    if (status == QStringLiteral("Fara documentatie"))
        s = {0xB4B4B4, false, false, true};
    else if (status == QStringLiteral("Documentatie partiala"))
        s = {0xFF8484, false, false, true};
    return s;
}

} // namespace stock
