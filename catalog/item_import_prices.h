#pragma once
// Prices of an imported item: the row's default price, given in its price base,
// becomes the item's four stored prices; its supplier price becomes a default
// supplier price row (PRETCATALOG) when asked. Values that need the net mass
// stay empty (NULL) when the mass is 0; the supplier row stores 0 there.

#include "catalog/item_card_prices.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QTime>
#include <optional>

namespace catalog {

struct PreturiArticol {
    std::optional<double> lei, euro, leiPeKg, euroPeKg;
};

// p in base `baza` (compared exactly), net mass m, rate r lei per euro; every
// value rounded to 4 decimals, halves away from zero. Another base: all empty.
PreturiArticol PreturiDinBaza(const QString& baza, double p, double m, double r);

struct PretFurnizorImplicit {
    int idPartener = 0;
    QString idProd, baza, operatorNume;
    double pret = 0, masa = 0, curs = 1;
    int nrZileLivrare = 0;
    QDate data;
    QTime ora;
};

// Inside the caller's transaction: the item's supplier prices lose their default
// mark and a new row, the only default one, is inserted.
void ScriePretFurnizorImplicit(const PretFurnizorImplicit& p, platform::db::Transaction& wTr);

} // namespace catalog
