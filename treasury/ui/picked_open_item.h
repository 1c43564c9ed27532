#pragma once
// An open item chosen in the open-invoice picker, as the line a treasury
// document's grid receives.

#include "shell/commands/pickers.h"
#include "treasury/incoming_order.h"

namespace treasury {

AllocationLine linieDinFacturaAleasa(const shell::PickedRow& r);

} // namespace treasury
