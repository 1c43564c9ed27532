#pragma once
// Every issue row of the working year (or of all years) with its item,
// partner, stock and counter account and the order it went to.

#include "platform/db/query.h"

namespace stock {

void prepareIssueSummary(platform::db::Query& q, bool allYears, int year);

} // namespace stock
