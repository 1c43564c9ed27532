#pragma once
// The standard purchase price of items as TForm116 sets it: a price typed in
// the item's own basis with the history row of the set it replaces, the basis
// alone, the lock, and a default supplier price made from the standard one.
// A locked price is changed here like any other: the lock only holds off the
// automatic updates of other areas. Each call runs on the caller's write
// transaction; the window gives every item its own.

#include "catalog/item_card_prices.h"
#include "catalog/standard_price_actions.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QStringList>
#include <optional>

namespace catalog {

// Price p typed in basis b at rate r for an item of weight w (missing or 0
// leaves the per-kg forms, and what comes from them, at 0); rounded to 4
// decimals with halves to even.
FormePret PretPrestabilit(int baza, double p, double r, std::optional<double> w);

struct PretPrestabilitNou {
    double pret = 0;
    double curs = 1;
    QString furnizor;   // the supplier edit's text
};

// "Aplica pret prestabilit ...": the history row, then the item's new set by its
// own basis index; throws std::runtime_error when the item has none.
void AplicaPretPrestabilit(platform::db::Transaction& w, const QString& idProd, const PretPrestabilitNou& nou,
                           const Stampila& st);
// "Aplica baza pret prestabilit ...": the label and index; the prices stay.
void AplicaBazaPretPrestabilit(platform::db::Transaction& w, const QString& idProd, int baza);
// "Blocheaza pretul ..." / "Deblocheaza pretul ...".
void BlocheazaPretPrestabilit(platform::db::Transaction& w, const QStringList& coduri, bool blocat);
// "Aplica pret implicit in  nomenclator articole pentru necesar aprovizionare  ...":
// the standard set as the item's new default supplier price, for the partner
// named exactly like the item's supplier; false (nothing written) when none is.
bool PretImplicitDinPrestabilit(platform::db::Database& db, platform::db::Transaction& w, const QString& idProd,
                                const Stampila& st);

} // namespace catalog
