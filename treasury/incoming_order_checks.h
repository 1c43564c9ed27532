#pragma once
// The checks of an incoming payment order before its save, in their order;
// the first that fails is the one the user sees.

#include "treasury/incoming_order.h"

#include <optional>

namespace treasury {

struct EroareOrdin {
    QString titlu, text;
};

// Checks 1 to 6, the same on both kinds of order: number, date in the working
// month, amount, debit and credit accounts.
std::optional<EroareOrdin> verificaAntetulOrdinului(const IncomingOrder& o, const QString& luna, const QString& an);

// Checks 1 to 12 (the questions come after them, in the window). `luna` and
// `an` are the working month.
std::optional<EroareOrdin> verificaOrdinIncasare(const IncomingOrder& o, const QString& luna, const QString& an);

// Check 13: a currency other than lei at rate 1 asks before saving.
bool cursUnuInValuta(const IncomingOrder& o);

} // namespace treasury
