#pragma once
// What the digits of an account's ALTTIP make it for the journal: a partner
// account ("1" or "2" anywhere) and a payment-instrument account ("7"); a
// null ALTTIP makes it neither.

#include <QString>
#include <QVariant>

namespace ledger {

struct TipCont {
    int partener = 0;   // 1: the side's partner is required at save
    int efect = 0;      // 1: the side may name a payment instrument
};

TipCont TipContDupaAltTip(const QVariant& altTip);

} // namespace ledger
