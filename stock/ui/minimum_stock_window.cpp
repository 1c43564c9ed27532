/*
 * Adds to the level-stock window the query for minimum stock, its print and export titles, and the
 * hand-over of selected rows to a new purchase need. The hand-over goes through a callback kept in
 * the shared NecesarDinStocMinim state, so this window needs no knowledge of the one that opens.
 */
#include "stock/ui/minimum_stock_window.h"

#include "platform/ui/grid.h"
#include "stock/lot_item_file.h"
#include "shell/core/read_scope.h"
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
    // the production orders a launch writes are not built yet
    Lansezacomenzideproductie1->setEnabled(false);
    connect(Genereazanecesardeachizitii1, &QAction::triggered, this, &TForm151::Genereazanecesardeachizitii1Click);

    // currentIndexChanged also fires when code changes the index, so a programmatic change reruns
    // the query too.
    connect(cCautaDupa, &QComboBox::currentIndexChanged, this, &LevelStockWindow::InterogareStocParam);
    connect(bTipareste, &QPushButton::clicked, this,
            [this] { printGrid(*grid, QStringLiteral("Necesarul de materii prime si materiale raportat la stocul minim")); });
    connect(bExport, &QPushButton::clicked, this, [this] {
        exportGrid(*grid, {QStringLiteral("Stoc minim"), QStringLiteral("Stoc minim"), QStringLiteral("Necesarul de materii prime")});
    });
}

void TForm151::showEvent(QShowEvent* e)
{
    LevelStockWindow::showEvent(e);
    // the purchase-need window takes the lines once its area registers it
    Genereazanecesardeachizitii1->setEnabled(bool(s_.state<shell::NecesarDinStocMinim>().deschideNecesarNou));
}

void TForm151::Genereazanecesardeachizitii1Click()
{
    const auto& deschide = s_.state<shell::NecesarDinStocMinim>().deschideNecesarNou;
    // The action's enabled state is refreshed only on show, and this method is public, so the
    // callback is tested again before use; calling an empty std::function would throw.
    if (!deschide)
        return;
    QList<MinimumStockRow> rows;
    for (int r : grid->selectedRows()) {
        const QVariant proposal = grid->value(r, QStringLiteral("STOCMINIMCUREZERV"));
        const auto text = [&](const char* f) { return grid->value(r, QString::fromLatin1(f)).toString(); };
        rows << MinimumStockRow{text("IDPROD"), text("DENUMIRE"), text("CODINTERN"), text("UM"), text("CALITATEMATERIAL"),
                                proposal.isNull() ? std::nullopt : std::optional<double>(proposal.toDouble())};
    }
    double rate = 1;
    QList<shell::LinieNecesarStocMinim> lines;
    // The rate is read first because the lines are computed with it, both in one read scope. If
    // that fails, nothing is opened, so the starting rate of 1 never reaches the callback.
    if (!shell::readScoped(rTr_, s_.messages(), windowTitle(), [&] {
            rate = latestEuroRate(rTr_);
            lines = purchaseNeedLines(rTr_, rows, rate);
        }))
        return;
    deschide(rate, lines);
}

} // namespace stock
