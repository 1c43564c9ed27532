#pragma once
// An item as the item register hands it to the card for a modify or a clone:
// the PRODUSE row, its dependent rows with the names they show, and its class.

#include "catalog/item_card_record.h"
#include "platform/db/transaction.h"

#include <QString>
#include <optional>

namespace catalog {

// The item's card in mode 2 (the values as loaded set) or, with clonare, in mode
// 1 without a code; nullopt when there is no such item.
std::optional<FisaArticol> IncarcaArticol(const QString& idProd, bool clonare, platform::db::Transaction& tr);

// The template rows of the accounting parametrisation (those of the item "-").
std::vector<RandContare> ContareSablon(platform::db::Transaction& tr);

// The euro rate of the latest date; 1 when none or 0.
double UltimulCursEuro(platform::db::Transaction& tr);

} // namespace catalog
