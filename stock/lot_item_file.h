#pragma once
// What a lot hands back to its item's file: its code as the item's fixed lot
// code, its unit cost as the item's standard cost. Each call changes one lot's
// item in the caller's transaction; the caller commits lot by lot.

#include <QString>

namespace platform::db { class Transaction; }

namespace stock {

// The line for the result panel; empty when the lot has no code.
QString applyFixedLotCode(platform::db::Transaction& tr, int lotId);

// The euro rate of the latest day that has one; 1 without any.
double latestEuroRate(platform::db::Transaction& tr);

// Keeps the item's prices in the price history, then (unless its prices are
// locked) makes the lot's unit cost its standard cost.
void applyStandardCost(platform::db::Transaction& tr, int lotId, double euroRate, const QString& userFullName);

} // namespace stock
