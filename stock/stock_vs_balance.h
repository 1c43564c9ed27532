#pragma once
// The stock of the class-3 accounts against their balances, month by month,
// into STOCVSBALANTA: the lots' value (opening, received, issued, closing) per
// stock account beside the month table's balance of the account, and their
// difference. The balance side is right only after the month's balances ran.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QString>
#include <functional>

namespace stock {

struct StockVsBalanceRun {
    platform::db::Database& db;
    platform::db::Transaction& wTr;
    platform::db::Transaction& rTr;
    const shell::WorkingContext& ctx;
    shell::Mesaje& mesaje;
    std::function<void(const QString&)> progress = {};   // the progress label's text
};

// The month prefix of a month number, 1 to 12 ("IAN" ... "DEC").
QString monthPrefix(int month);

// "Prelucrare" (wholeYear: empties the table, every month of the working year)
// or "Prelucrare luna curenta" (the working month only). Refused with a message
// while another run holds the table. True when the run ended with its last
// step, so the listing is to be reopened.
bool PrelucrareStocVsBalanta(const StockVsBalanceRun& run, bool wholeYear);

} // namespace stock
