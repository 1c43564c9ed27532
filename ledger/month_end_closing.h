#pragma once
// The closing of the working month's income and expense accounts into the
// accounts they close into: one note of kind "AUT", dated the month's last day.

#include "ledger/month_end_common.h"

namespace ledger {

// InchidCheltVen: empties the work tables, removes the month's earlier
// closing note, sums the month per closed account and writes the closing
// note. Steps 1, 3 and 4 are each one transaction; a failing one is told
// (title "Note contabile") and the run goes on. True when the note's
// transaction committed (the window then closes). Refused (nothing done,
// false) while another closing of this kind runs.
bool InchidCheltVen(const MediuInchidere& m);

// "Anuleaza inchiderea": removes the month's closing note. True when committed.
bool AnuleazaInchidereaCheltVen(const MediuInchidere& m);

} // namespace ledger
