#pragma once
// Read-only balances shown next to the partner and the account of a document.
// They run on the caller's database and reading transaction; database errors
// reach the caller.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>

namespace ledger {

// Balance of the account over the company's whole history, rounded to
// hundredths (halves to the even neighbour); 0 for an account without a type.
double SoldCont(int IdCont, platform::db::Database& db, platform::db::Transaction& tr);
// The same restricted to the partner's lines on each side.
double SoldContPartener(int IdCont, int IdPartener, platform::db::Database& db, platform::db::Transaction& tr);

// The partner's open treasury amount up to today, rounded to hundredths.
double SoldTrezorerie(int IdPartener, platform::db::Database& db, platform::db::Transaction& tr);
double SoldTrezorerieClient(int IdPartener, platform::db::Database& db, platform::db::Transaction& tr);
// Unsettled advances: TipAvans "Primit" (from customers) or "Platit" (to suppliers).
double SoldAvans(int IdPartener, const QString& TipAvans, platform::db::Database& db, platform::db::Transaction& tr);

// The pieces of a balance, exposed for tests: opening row of the first month
// and journal sums over all months.
struct RulajeCont {
    double soldId = 0, soldIc = 0, rulajPd = 0, rulajPc = 0;   // opening row
    double debit = 0, credit = 0;                               // journal sums
};
// Applies the rules of the account type ("Activ", "Pasiv", "Bifunctional")
// before rounding; any other type gives 0.
double SoldDupaTip(const QString& tipCont, const RulajeCont& r);
// x rounded to hundredths, halves to the even neighbour.
double RotunjireSold(double x);

} // namespace ledger
