/*
 * Shows a single grid of last prices, prepared by prepareLastPrice without any user filter. The
 * constructor builds the grid and its buttons; the query runs each time the window is shown and
 * each time bActualizare is clicked. Print and export both work on that same grid and do not query
 * again, so they give the rows of the latest refresh.
 */
#include "stock/ui/last_price_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "stock/stock_report_lots.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

TForm184::TForm184(shell::Services& services)
    : StockReportWindow(services, "TForm184", QStringLiteral("Ultimul pret de achizitie / prestabilit stocuri"))
{
    bActualizare = addButton(QStringLiteral("&Actualizare"), "bActualizare");
    bTipareste = addButton(QStringLiteral("&Tipareste"), "bTipareste");
    bExport = addButton(QStringLiteral("E&xport in Excel"), "bExport");
    grid = makeGrid(this, {textColumn("NRDOC", "Nr. document").count(QStringLiteral("#")), dateColumn("DATA", "Data document"),
                           textColumn("TIPDOCSIR", "Tip document"), textColumn("IDPROD", "Cod articol"),
                           textColumn("DENUMIRE", "Denumire articol", 200), textColumn("UM", "U.M.", 50),
                           numberColumn("PRETUNITAR", "Pret unitar (RON)", ",0.####", false),
                           numberColumn("PRETINVALUTA", "Pret unitar (valuta)", ",0.####", false),
                           textColumn("ID", "ID").hidden(false), textColumn("PARTENER", "Furnizor", 150),
                           textColumn("GESTIUNE", "Gestiune", 120)});
    grid->setObjectName(QStringLiteral("grid"));
    layout_->addWidget(grid, 1);
    layout_->addLayout(bottom_);
    connect(bActualizare, &QPushButton::clicked, this, &TForm184::InterogareLastPrice);
    connect(bTipareste, &QPushButton::clicked, this,
            [this] { printGrid(*grid, QStringLiteral("Ultimul pret de achizitie / prestabilit stocuri")); });
    connect(bExport, &QPushButton::clicked, this, [this] {
        exportGrid(*grid, {QStringLiteral("Ultimul pret de achizitie  stocuri"), QStringLiteral("Ultimul pret de achizitie  stocuri"),
                           QStringLiteral("Oferta"), ExportFailure::Text2});
    });
}

// The base class handles the event first, then the prices are read, so the user does not have to
// press bActualizare after opening the window.
void TForm184::showEvent(QShowEvent* e)
{
    StockReportWindow::showEvent(e);
    InterogareLastPrice();
}

// prepareLastPrice is passed directly, without a lambda, because it needs nothing but the query;
// there are no dates or choices to capture.
void TForm184::InterogareLastPrice()
{
    fill(grid, &prepareLastPrice);
}

} // namespace stock
