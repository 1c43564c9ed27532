#pragma once
// Each issue written to OUTART also adds its quantity to its lot as a new
// IESIRILOT row (never an update, so concurrent saves from one lot never
// conflict). Folding turns the rows of the lots touched since the last fold
// into one row per lot, which keeps the stock list reading about one row per
// lot.

#include "platform/db/database.h"

namespace stock {

// Folds in its own transaction; the number of lots folded. Maintenance only:
// a failure leaves the rows as they were (the figures never depend on it).
int foldLotIssueTotals(platform::db::Database& db);

} // namespace stock
