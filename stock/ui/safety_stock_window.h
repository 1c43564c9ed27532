#pragma once
// TForm887 "Situatie stoc siguranta": the items below their safety stock and
// how much to buy or make to refill them up to their maximum.

#include "stock/ui/level_stock_window.h"

namespace stock {

class TForm887 : public LevelStockWindow {
    Q_OBJECT
public:
    explicit TForm887(shell::Services& services);
};

} // namespace stock
