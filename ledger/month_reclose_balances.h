#pragma once
// The balance sections of the month re-closing: the working month's turnovers
// rebuilt from its journal (accounts, currencies, partners), carried into the
// next month as its opening balances and previous turnovers (plain opening
// balances when the next month opens a new year), and the next month rebuilt
// the same way.

#include "ledger/month_reclose_steps.h"

namespace ledger {

// Accounts and currencies; the turnover steps of both months and the next
// month's procedures are abort steps (ReinchidereOprita).
void ActualizeazaSolduriConturi(const Reinchidere& r);
// Balances per account and partner; every step goes on after a failure.
void ActualizeazaSolduriParteneri(const Reinchidere& r);

} // namespace ledger
