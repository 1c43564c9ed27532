#pragma once
// A stored reception read back for a modification: the header row and one
// line per lot, in position order.

#include "platform/db/transaction.h"
#include "receptions/reception.h"

#include <optional>

namespace receptions {

// Empty when the reception does not exist.
std::optional<Reception> readReception(platform::db::Transaction& rTr, int idDocTmp);

} // namespace receptions
