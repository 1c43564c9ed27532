#pragma once
// The minimum-stock and safety-stock situations: per watched item the stock
// left with and without reservations, what is coming, and the proposal that
// refills the item up to its maximum once the cover falls below its level
// (the minimum, or the safety stock). A null operand gives a null proposal.

#include "platform/db/query.h"

#include <QString>

namespace stock {

struct LevelStockFilter {
    bool onlyToBuy = false;   // "Numai de achizitionat/fabricat": the marked rows only
    bool byCode = false;      // "Cauta dupa..." = "Cod articol" (else the item name)
    QString text;             // "Filtru...": a prefix, any case
};

// TForm151 over STOCMINIMNEW1, measured against STOCMINIMVAL.
void prepareMinimumStock(platform::db::Query& q, const LevelStockFilter& f);
// TForm887 over STOCMSIGURANTA1, measured against its STOCSIGURANTA.
void prepareSafetyStock(platform::db::Query& q, const LevelStockFilter& f);

} // namespace stock
