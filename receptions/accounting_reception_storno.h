#pragma once
// A reversal line of an accounting reception: a lot chosen in the stock
// picker goes back to the supplier as a negative goods line.

#include "receptions/accounting_reception.h"
#include "shell/commands/pickers.h"

namespace receptions {

// The lot (its INART row and item by column name, CANT the quantity taken)
// as a goods line with the reception's default VAT code.
LinieMarfa linieStorno(const shell::PickedRow& lot, const CodTvaLinie& tvaImplicit);

} // namespace receptions
