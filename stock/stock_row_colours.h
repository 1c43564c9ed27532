#pragma once
// The row colours of the stock level and age reports, as 0xRRGGBB (0: the
// grid's own colour).

#include <QVariant>

namespace stock {

// Minimum and safety stock: light red when something is to be bought or made,
// with or without the reservations; a row without a proposal (no maximum
// stock) is not coloured.
unsigned shortfallRowColour(const QVariant& withReservations, const QVariant& withoutReservations);

// The rotation grid, by the lot's age in months (the legend's six bands; two
// years and more keep the grid's colour).
unsigned rotationRowColour(int months);

} // namespace stock
