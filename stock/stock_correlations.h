#pragma once
// The stock rows of a year whose link to their receipt lot disagrees with the
// lot: issues at another price, from another stock account or under another
// item code than the lot, returns at another price or into another account.

#include "platform/db/query.h"

namespace stock {

enum class Correlation { PretIesire, GestiuneIesire, CodArticolIesire, PretRetur, GestiuneRetur };

// The pairs of one kind whose issue or return row is dated in `year`.
void prepareCorrelation(platform::db::Query& q, Correlation kind, int year);

} // namespace stock
