#pragma once
// The checks of a payment order before its save, in their order; the first
// that fails is the one the user sees. The questions come after them, in the
// window.

#include "treasury/incoming_order_checks.h"
#include "treasury/payment_order.h"

#include <optional>

namespace treasury {

// Checks 1 to 13; `luna` and `an` are the working month.
std::optional<EroareOrdin> verificaOrdinPlata(const PaymentOrder& o, const QString& luna, const QString& an);

} // namespace treasury
