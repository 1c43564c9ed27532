#pragma once
// The fixed-asset section of the month re-closing: the working month's asset
// register carried into the next month with the month's depreciation added,
// the revaluations applied, the next month's depreciation note removed (its
// run is to be done again on the new values), the asset master rows
// refreshed and the assets scrapped before the next month dropped from it.

#include "ledger/month_reclose_steps.h"

namespace ledger {

// Two continue steps (the register, then the master rows).
void ActualizeazaMijloaceleFixe(const Reinchidere& r);

} // namespace ledger
