#pragma once
// The stock account a reception's goods lines used, kept as the item's
// reception account in the warehouse for the receptions to come.

#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <utility>

namespace receptions {

// (item, account) pairs under warehouse `idGestiune` (0 when none is chosen), on `tr`.
void salveazaConturiImplicite(platform::db::Transaction& tr, const QList<std::pair<QString, int>>& conturi, int idGestiune);

} // namespace receptions
