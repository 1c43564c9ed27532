#pragma once
// "Transfer date de pe un server Korvane" (TForm284): what a company needs to
// go on in another database, copied row by row with its keys: warehouses, the
// chart of accounts with balances (replacing the destination's), stock lots
// with the quantity still in stock, and open customer-order rows with the
// quantity still to deliver. A row the destination refuses (its key already
// there, say) is skipped.

#include "platform/db/database.h"

#include <QString>
#include <functional>

namespace admin {

// Opens a company database the way the program opens one: brought up to date
// by the structure steps. Errors reach the caller.
void DeschideBazaFirmei(platform::db::Database& db, const QString& cale);

// The progress of a step: rows done and the step's row count.
using ProgresTransfer = std::function<void(int pozitie, int maxim)>;

struct RezultatTransfer {
    int copiate = 0, sarite = 0;
};

// The four steps in order (the orders only when the source keeps them).
// Errors outside the per-row inserts reach the caller.
RezultatTransfer TransferaDate(platform::db::Database& sursa, platform::db::Database& destinatie,
                               const ProgresTransfer& progres = {});

} // namespace admin
