/*
 * Builds a window with two tabbed stock grids, one filled through prepareImportantStockByClass and
 * the other through prepareImportantStockByItem. The constructor creates the grids, buttons and
 * tabs and connects them; showing the window restores both saved layouts and then runs both
 * queries, and bActualizare runs the same two queries again. Refresh, expand and collapse act on
 * both grids, while print and export act only on the grid of the tab that is open at the click.
 */
#include "stock/ui/important_stock_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_tree_view.h"
#include "stock/important_stock.h"
#include "stock/ui/stock_controls.h"

#include <QAction>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;

TForm915::TForm915(shell::Services& services)
    : StockReportWindow(services, "TForm915", QStringLiteral("Stocuri corpuri regulatoare"))
{
    bActualizare = addButton(QStringLiteral("&Actualizare"), "bActualizare");
    bExpandare = addButton(QStringLiteral("&Expandare"), "bExpandare");
    bCompactare = addButton(QStringLiteral("&Compactare"), "bCompactare");
    bTipareste = addButton(QStringLiteral("Tipareste &stocul"), "bTipareste");
    bExport = addButton(QStringLiteral("E&xport in Excel"), "bExport");
    gridClasificare = makeGrid(this, {textColumn("DENCLASIFICARE", "Denumire clasificare /articol", 220).count(QStringLiteral("#")),
                                      textColumn("ALTEDETALII", "Alte detalii", 200), numberColumn("STOC", "Stoc"),
                                      numberColumn("VALOARESTOC", "Valoare stoc"), numberColumn("GREUTATE", "Total greutate")});
    gridArticol = makeGrid(this, {textColumn("IDPROD", "Cod articol").count(QStringLiteral("#")),
                                  textColumn("DENUMIRE", "Denumire articol", 200), textColumn("CODINTERN", "Stas/Cod intern"),
                                  textColumn("CALITATEMATERIAL", "Calitate material"), textColumn("UM", "U.M.", 50),
                                  numberColumn("STOC", "Stoc"), numberColumn("PRETUNITAR", "Pret unitar", ",0.00##", false),
                                  numberColumn("VALOARE", "Valoare stoc"), textColumn("GRUPA", "Grupa principala"),
                                  textColumn("GRUPAMATPRIME", "Grupa semifabricate"), textColumn("PARTENER", "Furnizor", 150),
                                  textColumn("DENCLASIFICARE", "Denumire clasificare"), textColumn("ALTEDETALII", "Alte detalii"),
                                  numberColumn("GREUTATE", "Greutate unitara", ",0.00##", false),
                                  numberColumn("GREUTATETOTALA", "Greutate totala")});
    // The two grids save to different files in the user's Documents folder. Both pass the same
    // second argument, TForm915, so it is the file name that keeps one grid's layout from
    // replacing the other's.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    gridClasificare->setLayoutFile(documents + QStringLiteral("/StocConfig915.ini"), QStringLiteral("TForm915"));
    gridArticol->setLayoutFile(documents + QStringLiteral("/StocDetaliu915.ini"), QStringLiteral("TForm915"));
    // With ActionsContextMenu Qt builds the right-click menu from the widget's own actions. Each
    // grid gets its own action connected to its own saveLayout, so a save covers the clicked grid
    // and not the other tab.
    for (platform::ui::Grid* g : {gridClasificare, gridArticol}) {
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        connect(menuAction(g, QStringLiteral("Salveaza configuratia ..."), "Salveazaconfiguratia1"), &QAction::triggered, g,
                &platform::ui::Grid::saveLayout);
    }
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    // The order of the tabs matters: the current lambda below takes index 0 for gridClasificare
    // and any other index for gridArticol.
    tabs->addTab(gridClasificare, QStringLiteral("Stocuri grupate dupa configurare"));
    tabs->addTab(gridArticol, QStringLiteral("Stocuri grupate dupa cod articol"));
    layout_->addWidget(tabs, 1);
    layout_->addLayout(bottom_);

    // Evaluated at each click, so it follows the user's tab changes. The slots below copy this
    // lambda, which is needed because they outlive the constructor; the copy holds just the window
    // pointer.
    const auto current = [this] { return tabs->currentIndex() == 0 ? gridClasificare : gridArticol; };
    connect(bActualizare, &QPushButton::clicked, this, [this] {
        InterogareStocDupaClasificare();
        InterogareStocDupaCodArticol();
    });
    connect(bExpandare, &QPushButton::clicked, this, [this] {
        gridClasificare->view()->expandAll();
        gridArticol->view()->expandAll();
    });
    connect(bCompactare, &QPushButton::clicked, this, [this] {
        gridClasificare->view()->collapseAll();
        gridArticol->view()->collapseAll();
    });
    connect(bTipareste, &QPushButton::clicked, this, [this, current] {
        platform::report::GridReportSetup header = titledHeader(QStringLiteral("Situatia stocurilor"));
        header.footerLeft = QStringLiteral("Pagina {page}");
        preview(*platform::ui::gridReport(*current(), header));
    });
    connect(bExport, &QPushButton::clicked, this, [this, current] {
        exportGrid(*current(), {QStringLiteral("Stocuri"), QStringLiteral("Stocuri"), QStringLiteral("Stocuri")});
    });
}

// Runs at each show event, not just the first, so reopening the window reads the stock again. The
// layouts are restored before the queries, so the columns are set up by the time rows arrive.
void TForm915::showEvent(QShowEvent* e)
{
    StockReportWindow::showEvent(e);
    gridClasificare->restoreLayout();
    gridArticol->restoreLayout();
    InterogareStocDupaClasificare();
    InterogareStocDupaCodArticol();
}

// Hands fill the function that prepares the query, not a finished query; the same pattern serves
// the by-item grid.
void TForm915::InterogareStocDupaClasificare()
{
    fill(gridClasificare, &prepareImportantStockByClass);
}

void TForm915::InterogareStocDupaCodArticol()
{
    fill(gridArticol, &prepareImportantStockByItem);
}

} // namespace stock
