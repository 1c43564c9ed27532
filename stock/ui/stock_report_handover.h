#pragma once
// The selected lots of a stock list handed to the chosen-lots window in one of
// its stock-operation modes; lots of several warehouses are refused with the
// mode's message.

#include "stock/stock_ops_handover.h"

class QWidget;

namespace shell { class Services; }

namespace stock {

void handOverLots(shell::Services& services, QWidget* parent, int mode, const QList<SelectedLot>& lots);

} // namespace stock
