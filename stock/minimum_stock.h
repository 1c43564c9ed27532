#pragma once
// The minimum-stock and safety-stock situations: per watched item the stock
// left with and without reservations, what is coming, and the proposal that
// refills the item up to its maximum once the cover falls below its level
// (the minimum, or the safety stock). A null operand gives a null proposal.

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/commands/purchase_need_handoff.h"

#include <QList>
#include <QString>
#include <optional>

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

// A selected row of the minimum-stock situation.
struct MinimumStockRow {
    QString idprod, denumire, codintern, um, calitatematerial;
    std::optional<double> proposal;   // "De achiztionat / fabricat cu rezervari"
};
// A purchase-need line per selected row with something to buy, numbered by the
// row's place in the selection, priced from the item's default supplier price.
QList<shell::LinieNecesarStocMinim> purchaseNeedLines(platform::db::Transaction& tr, const QList<MinimumStockRow>& rows,
                                                      double euroRate);

} // namespace stock
