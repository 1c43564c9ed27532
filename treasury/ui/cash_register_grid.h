#pragma once
// The grid of the cash and bank registers: its columns (the currency register
// adds rate and currency amounts), the balance rows in bold on light yellow,
// the day totals in bold on light green, and its filling from the listing.

#include "treasury/cash_register.h"

class QWidget;

namespace platform::ui { class Grid; }

namespace treasury {

// The grid `rg` of a register; `valuta` for the register in currency.
platform::ui::Grid* registruGrid(QWidget* parent, bool valuta);
void umpleRegistrul(platform::ui::Grid& rg, const QList<RandRegistru>& randuri, bool valuta);

} // namespace treasury
