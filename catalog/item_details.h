#pragma once
// One item with every column and its unit names, for the register's detail
// tab.

#include "platform/db/query.h"

#include <QString>

namespace catalog {

void openItemDetails(platform::db::Query& q, const QString& cod);

} // namespace catalog
