#pragma once
// The detailed query of the current-stock window: one row per lot with what
// was received, issued and reserved, what is left and its value.

#include "platform/db/query.h"

#include <QString>

namespace stock {

struct CurrentStockFilter {
    bool positiveOnly = true;      // "Stoc pozitiv"
    bool archived = false;         // "Pozitii arhivate"
    bool negativeOnly = false;     // "Stoc negativ"
    QString idprod, codbare, denumire, gestiune;   // prefixes, any case
    int userId = 0;
    bool allGroups = true;         // right 1189
    bool allWarehouses = true;     // right 1215
    bool groupsByMainGroup = false;   // setting "Visibilitate stocuri dupa grupa principala"
};

void prepareCurrentStock(platform::db::Query& q, const CurrentStockFilter& f);

// The summaries: by item and stock account, also by unit price, or by
// barcode and item (there, with `positiveOnly`, only groups with stock).
enum class StockSummary { Item, ItemPrice, Barcode };
void prepareStockSummary(platform::db::Query& q, StockSummary kind, const CurrentStockFilter& f);

} // namespace stock
