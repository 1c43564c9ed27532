#pragma once
// A supplier's item discounts (DISCOUNTPROD, one row per partner and item),
// kept from the partner register's discount editor.

#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <optional>

namespace catalog {

struct DiscountLine {
    QString idProd;
    QString denumire;
    std::optional<double> discount;   // an empty cell is skipped by the save
};

// Each line with a value written for the partner in line order (update or
// insert on partner and item: the line added last wins). Throws on an error.
void SalveazaDiscounturi(platform::db::Transaction& wTrans, int idPartener, const QList<DiscountLine>& linii);
void StergeDiscounturi(platform::db::Transaction& wTrans, const QList<int>& ids);

// The value panel's refusal of 0 ("Introduceti discount-ul!"); a negative value passes.
bool discountAccepted(double value);

} // namespace catalog
