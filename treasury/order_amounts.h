#pragma once
// The money arithmetic of a payment order: the two roundings to hundredths,
// the rate changes and the remainders left to justify.

#include "treasury/incoming_order.h"

namespace treasury {

// R1: the value times 100 rounded to the nearest whole number, an exact half
// to the even neighbour, divided by 100.
double rotunjirePar(double x);
// R2: RotunjireZecimale with 2 decimals (halves away from zero).
double rotunjireSutimi(double x);

// CalculCurs: everything that depends on the rate, from the side the currency keeps.
void CalculCurs(IncomingOrder& o);

// "Ramas de justificat (RON)" and "(valuta)": the amounts minus the allocations.
double ramasDeJustificatRon(const IncomingOrder& o);
double ramasDeJustificatValuta(const IncomingOrder& o);

// "&Valideaza automat facturile": the grid rebuilt from `candidati` (the
// payer's open receivables, oldest first) until the amount is used up.
QList<AllocationLine> distribuieAutomat(const IncomingOrder& o, const QList<AllocationLine>& candidati);

// The ISO week and the quarter of a date, as the treasury tables keep them.
int trimestru(const QDate& d);

} // namespace treasury
