#include "stock/ui/minimum_stock_window.h"

#include "platform/ui/grid.h"
#include "stock/ui/stock_controls.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace stock {

TForm151::TForm151(shell::Services& services)
    : LevelStockWindow(services, "TForm151", QStringLiteral("Situatie stoc minim"), &prepareMinimumStock)
{
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    Genereazanecesardeachizitii1 =
        menuAction(grid, QStringLiteral("Genereaza necesar de achizitii ..."), "Genereazanecesardeachizitii1");
    Lansezacomenzideproductie1 =
        menuAction(grid, QStringLiteral("Lanseaza comenzi de comenzi de productie..."), "Lansezacomenzideproductie1");
    // the purchase needs and the production orders they fill are not built yet
    Genereazanecesardeachizitii1->setEnabled(false);
    Lansezacomenzideproductie1->setEnabled(false);

    connect(cCautaDupa, &QComboBox::currentIndexChanged, this, &LevelStockWindow::InterogareStocParam);
    connect(bTipareste, &QPushButton::clicked, this,
            [this] { printGrid(*grid, QStringLiteral("Necesarul de materii prime si materiale raportat la stocul minim")); });
    connect(bExport, &QPushButton::clicked, this, [this] {
        exportGrid(*grid, {QStringLiteral("Stoc minim"), QStringLiteral("Stoc minim"), QStringLiteral("Necesarul de materii prime")});
    });
}

} // namespace stock
