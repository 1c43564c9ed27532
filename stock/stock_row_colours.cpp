/*
 * Turns the figures of one report row into its background colour. Both functions are stateless and
 * test their conditions in order, so the first match decides.
 */
#include "stock/stock_row_colours.h"

namespace stock {

unsigned shortfallRowColour(const QVariant& withReservations, const QVariant& withoutReservations)
{
    if (withReservations.isNull())
        return 0;
    const bool shortfall = withReservations.toDouble() > 0 || withoutReservations.toDouble() > 0;
    return shortfall ? 0xFFCACA : 0;
}

unsigned rotationRowColour(int months)
{
    // The bounds are exclusive: 3 months gives the third colour, 4 the fourth. A negative age
    // falls into the first band.
    if (months < 1)
        return 0xFFFF91;
    if (months < 2)
        return 0xA6A6FF;
    if (months < 4)
        return 0xA8FFA8;
    if (months < 6)
        return 0xFFBFFF;
    if (months < 12)
        return 0xC4E1FF;
    if (months < 24)
        return 0xDADADA;
    return 0;
}

} // namespace stock
