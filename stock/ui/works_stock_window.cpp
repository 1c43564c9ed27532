/*
 * Shows the stock per work and contract, or also per article, with extra columns for each year of
 * receipt. One class serves both windows, and detailed_ chooses the columns, the data read and the
 * shape of the rows. Prelucrare rebuilds the stored data and then calls InterogareStocObiective,
 * which reads it and rebuilds the grid, since the set of years is known only after reading.
 */
#include "stock/ui/works_stock_window.h"

#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"
#include "stock/works_stock.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

WorksStockWindow::WorksStockWindow(shell::Services& services, const char* name, const QString& caption, bool detailed)
    : StockReportWindow(services, name, caption), detailed_(detailed), wTr_(services.tg().dgest)
{
    AdvGlowButton9 = addButton(QStringLiteral("&Prelucrare"), "AdvGlowButton9");
    bActualizare = addButton(QStringLiteral("&Actualizare"), "bActualizare");
    bTipareste = addButton(QStringLiteral("&Tipareste"), "bTipareste");
    bExport = addButton(QStringLiteral("E&xport in Excel"), "bExport");
    grid = makeGrid(this, designedColumns());
    grid->setObjectName(QStringLiteral("grid"));
    layout_->addWidget(grid, 1);
    layout_->addLayout(bottom_);
    connect(AdvGlowButton9, &QPushButton::clicked, this, &WorksStockWindow::Prelucrare);
    connect(bActualizare, &QPushButton::clicked, this, &WorksStockWindow::InterogareStocObiective);
    connect(bTipareste, &QPushButton::clicked, this,
            [this] { printGrid(*grid, QStringLiteral("Situatia stocurilor  pe obiective/lucrari")); });
    connect(bExport, &QPushButton::clicked, this,
            [this] { exportGrid(*grid, {QString(), QString(), QStringLiteral("Datorii")}); });
}

// The fixed columns, without any year: 5 in the summary form and 11 in the detailed one. The row
// builder in InterogareStocObiective fills cells by position, so both must change together.
QVector<GridColumn> WorksStockWindow::designedColumns() const
{
    QVector<GridColumn> c = {GridColumn(QStringLiteral("IdLucrare"), QStringLiteral("IdLucrare"), ValueKind::Integer).hidden(false),
                             GridColumn(QStringLiteral("IdContract"), QStringLiteral("IdContract"), ValueKind::Integer).hidden(false),
                             textColumn("Lucrare", "Lucrare / Obiectiv", 200).count(QStringLiteral("#")),
                             textColumn("NrContract", "Nr contract")};
    if (!detailed_)
        return c << numberColumn("TotalStoc", "Total stoc");
    return c << textColumn("CodArticol", "Cod articol") << textColumn("DenumireArticol", "Denumire articol", 200)
             << textColumn("UM", "U.M.", 50) << textColumn("CodIntern", "Cod intern / STAS")
             << textColumn("CalitateMaterial", "Calitate material") << numberColumn("ValoareStoc", "Valoare stoc")
             << numberColumn("TotalCantitate", "Total cantitate");
}

// The button is disabled for the length of the run, and the first processEvents lets that be
// painted. The second one delivers clicks made meanwhile while the button is still disabled, so
// they are dropped; enabling it first would let them start another run.
void WorksStockWindow::Prelucrare()
{
    AdvGlowButton9->setEnabled(false);
    QApplication::processEvents();
    PrelucrareStocPeObiective(s_.tg().dgest, wTr_, s_.messages(), s_.context().NumePrenumeUtilizator, detailed_);
    QApplication::processEvents();
    AdvGlowButton9->setEnabled(true);
    InterogareStocObiective();
}

void WorksStockWindow::InterogareStocObiective()
{
    WorksStockTable t;
    // On a failed read the grid keeps its earlier columns and rows.
    if (!shell::readScoped(rTr_, s_.messages(), windowTitle(), [&] { t = readWorksStock(rTr_, detailed_); }))
        return;
    // Starting from the fixed columns each time keeps the years of an earlier read from piling up.
    // Two years give 5 + 2 = 7 columns in the summary form and 11 + 2 * 2 = 15 in the detailed
    // one.
    QVector<GridColumn> columns = designedColumns();
    for (int y : t.years) {
        const auto yearColumn = [](const QString& field, const QString& caption) {
            GridColumn g(field, caption, ValueKind::Number, 80);
            return g.formatted(QStringLiteral(",0.00")).sum(QStringLiteral(",0.00"));
        };
        if (!detailed_) {
            columns << yearColumn(QStringLiteral("col%1").arg(y), QStringLiteral("Anul\r%1").arg(y));
        } else {
            columns << yearColumn(QStringLiteral("col%1v").arg(y), QStringLiteral("Anul %1\rValoare stoc").arg(y))
                    << yearColumn(QStringLiteral("col%1c").arg(y), QStringLiteral("Anul %1\rCantitate").arg(y));
        }
    }
    // Columns are set before the rows, whose number of cells depends on the same list of years.
    grid->setColumns(columns);
    grid->fillRows(t.rows.size(), [&](int i) {
        const WorksStockRow& r = t.rows[i];
        QVariantList v = {r.idLucrare, r.idContract, r.lucrare, r.nrContract};
        if (!detailed_) {
            v << r.totalValue;
        } else {
            // unit, internal code and quality stay empty, as the table holds none of them
            v << r.idprod << r.denumire << QVariant() << QVariant() << QVariant() << r.totalValue << r.totalQuantity;
        }
        for (int y : t.years) {
            // A year missing from the row gives an empty cell, not a zero. The cell must still be
            // added, or the values of later years would move one column to the left.
            v << (r.value.contains(y) ? QVariant(r.value.value(y)) : QVariant());
            if (detailed_)
                v << (r.quantity.contains(y) ? QVariant(r.quantity.value(y)) : QVariant());
        }
        return v;
    });
}

TForm917::TForm917(shell::Services& services)
    : WorksStockWindow(services, "TForm917", QStringLiteral("Situatia stocurilor  pe obiective/lucrari sintetic"), false)
{
}

// Shows the data already stored, without recomputing it.
void TForm917::showEvent(QShowEvent* e)
{
    WorksStockWindow::showEvent(e);
    InterogareStocObiective();
}

// There is no showEvent here, unlike in TForm917: the detailed grid is read only when bActualizare
// or AdvGlowButton9 is clicked.
TForm918::TForm918(shell::Services& services)
    : WorksStockWindow(services, "TForm918", QStringLiteral("Situatia stocurilor  pe obiective/lucrari detaliat pe articole"),
                       true)
{
}

} // namespace stock
