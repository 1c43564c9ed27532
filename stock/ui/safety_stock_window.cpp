#include "stock/ui/safety_stock_window.h"

#include "platform/ui/grid.h"

#include <QPushButton>

namespace stock {

TForm887::TForm887(shell::Services& services)
    : LevelStockWindow(services, "TForm887", QStringLiteral("Situatie stoc siguranta"), &prepareSafetyStock)
{
    // the printed title stays the designed one, as in the minimum-stock window
    connect(bTipareste, &QPushButton::clicked, this,
            [this] { printGrid(*grid, QStringLiteral("Necesarul de materii prime si materiale raportat la stocul minim")); });
    connect(bExport, &QPushButton::clicked, this, [this] {
        exportGrid(*grid, {QStringLiteral("Stoc minim"), QStringLiteral("Stoc siguranta"),
                           QStringLiteral("Necesarul de materii prime")});
    });
}

} // namespace stock
