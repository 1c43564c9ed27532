#pragma once
// Edits of one lot from the current-stock window.

#include "platform/db/transaction.h"

#include <QString>

namespace stock {

// Blocking keeps the lot out of the stock offered for issue; unblocking
// records who did it and when.
void setLotBlocked(platform::db::Transaction& tr, int lotId, bool blocked, const QString& userFullName);

} // namespace stock
