#pragma once
// The lists of the chart of accounts: the register's (every column of the
// working month's chart, its currency and SAF-T partner type) and the
// picker's, which a few caller codes narrow. Both leave out account 0 and
// every account without a currency row, and sort by symbol.

#include "platform/db/query.h"

#include <QString>

namespace setup {

// The filter options of both windows, in the order of their drop-downs.
enum ChartFilter { FilterSymbol = 0, FilterName = 1, FilterType = 2 };

// Opens the register's list of month `suffix` (a checked month suffix).
// Beside the chart's columns: SIMBOLMONEDA, TIPCONTSAFT, and the ticks
// ESTEPARINTE (FELCONT "P") and VIZIBILSINTETIC (SINTETIC "T").
void openRegisterList(platform::db::Query& q, const QString& suffix, int filterOption, const QString& filterText);

// Opens the picker's list for caller code `code`: code 27 reads the master
// chart without the accounts of state-budget debts; 207 and 208 list only
// accounts not in "RON"; 259 only accounts whose flags are exactly "12".
void openPickerList(platform::db::Query& q, const QString& suffix, int code, int filterOption, const QString& filterText);

} // namespace setup

namespace setup {

// Opens the master chart's rows of the account with this symbol and of every
// account below it (GET_SUBTREE_NCONTP): DENCONT, DENUMIRE, GRUPA, CLASA,
// TIPCONT, FELCONT, IDCONT and the parent's id IDPARENT.
void openSubtree(platform::db::Query& q, const QString& symbol);

} // namespace setup
