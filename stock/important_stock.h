#pragma once
// The stock of the items listed in the important-stock configuration
// (CONFIGARTICOLE), by configuration class or by item, price and supplier;
// groups whose stock nets to zero are left out.

#include "platform/db/query.h"

namespace stock {

void prepareImportantStockByClass(platform::db::Query& q);
void prepareImportantStockByItem(platform::db::Query& q);

} // namespace stock
