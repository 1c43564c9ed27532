#pragma once
// Every issue row of the working year (or of all years) with its item,
// partner, stock and counter account and the order it went to; and the
// materials consumed per production order, year and month.

#include "platform/db/query.h"

namespace stock {

void prepareIssueSummary(platform::db::Query& q, bool allYears, int year);
// The consumption rows of the orders the order list returns, beside the order's data.
void prepareConsumptionByOrder(platform::db::Query& q);

} // namespace stock
