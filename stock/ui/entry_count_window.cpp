/*
 * Shows how often items entered stock, with three grids that depend on each other: the month row
 * sets the period, the period and the text filter give the items with their entry counts, and the
 * focused item gives its lots. The months are therefore filled first, the items next and the lots
 * last. The item grid is refilled with its signals blocked, so code that reloads the items must
 * reload the lots itself.
 */
#include "stock/ui/entry_count_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "stock/stock_report_lots.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;

TForm349::TForm349(shell::Services& services)
    : StockReportWindow(services, "TForm349", QStringLiteral("Nr. de intrari in stoc raportat la cantitate a produselor ..."))
{
    eFiltru = new QLineEdit(this);
    eFiltru->setObjectName(QStringLiteral("eFiltru"));
    eFiltru->setPlaceholderText(QStringLiteral("Filtru ..."));
    cToateLunile = new QCheckBox(QStringLiteral("Toate lunile"), this);
    cToateLunile->setObjectName(QStringLiteral("cToateLunile"));
    auto* split = new QSplitter(Qt::Horizontal, this);
    gridArticole = makeGrid(split, {textColumn("IDPROD", "Cod articol").count(QStringLiteral("#")),
                                    textColumn("DENUMIRE", "Denumire", 200), textColumn("UM", "U.M.", 50),
                                    numberColumn("CANTITATE", "Cantitate"),
                                    GridColumn(QStringLiteral("NRINTRARI"), QStringLiteral("Nr. intrari"),
                                               platform::ui::ValueKind::Integer, 70)
                                        .sum(QStringLiteral("#"))});
    auto* right = new QSplitter(Qt::Vertical, split);
    gridPozitii = makeGrid(right, {textColumn("NRDOC", "Nr. doc").count(QStringLiteral("#")), dateColumn("DATA", "Data"),
                                   numberColumn("CANTITATE", "Cantitate"),
                                   numberColumn("PRETUNITAR", "Pret unitar", ",0.00##", false),
                                   textColumn("PARTENER", "Partener", 150)});
    // IDLUNA and SIMBOL have to stay among the columns: positionOn finds the current month through
    // the first, and period() reads the month number from the second.
    gridLuni = makeGrid(right, {textColumn("LUNA", "Luna"), textColumn("ANUL", "Anul", 60),
                                GridColumn(QStringLiteral("IDLUNA"), QStringLiteral("IDLUNA"), platform::ui::ValueKind::Integer)
                                    .hidden(false),
                                textColumn("SIMBOL", "SIMBOL").hidden(false)});
    gridLuni->setMultiSelect(false);
    auto* top = new QHBoxLayout;
    top->addWidget(eFiltru, 1);
    top->addWidget(cToateLunile);
    top->addStretch(1);
    layout_->addLayout(top);
    layout_->addWidget(split, 1);
    layout_->addLayout(bottom_);

    // Runs both queries on every change of the text, so the lots follow the item that has the
    // focus after filtering.
    connect(eFiltru, &QLineEdit::textChanged, this, [this] {
        InterogareNrIntrari();
        InterogarePozitii();
    });
    connect(cToateLunile, &QCheckBox::toggled, this, [this] {
        InterogareNrIntrari();
        InterogarePozitii();
    });
    connect(gridLuni, &platform::ui::Grid::currentRowChanged, this, [this] {
        // With all months chosen, period() ignores the month row, so moving through the months
        // would only repeat the same queries.
        if (cToateLunile->isChecked())
            return;
        InterogareNrIntrari();
        InterogarePozitii();
    });
    connect(gridArticole, &platform::ui::Grid::currentRowChanged, this, &TForm349::InterogarePozitii);
}

void TForm349::showEvent(QShowEvent* e)
{
    StockReportWindow::showEvent(e);
    InterogareLuna();
    InterogareNrIntrari();
    InterogarePozitii();
}

void TForm349::InterogareLuna()
{
    // Keeps the refill and the positioning from setting off the item and lot queries through
    // currentRowChanged; showEvent runs them once afterwards.
    const QSignalBlocker quiet(gridLuni);
    fill(gridLuni, [](platform::db::Query& q) { q.setSql(QStringLiteral("select * from IDLUNA order by IDLUNA")); });
    gridLuni->positionOn(QStringLiteral("IDLUNA"), s_.context().IdLunaCurenta);
}

std::pair<QDate, QDate> TForm349::period() const
{
    // A pair of null dates stands for no limit on the period.
    if (cToateLunile->isChecked())
        return {};
    const QDate start(gridLuni->currentValue(QStringLiteral("ANUL")).toString().trimmed().toInt(),
                      gridLuni->currentValue(QStringLiteral("SIMBOL")).toString().trimmed().toInt(), 1);
    // The last day is the day before the next month's first, which handles month lengths and leap
    // years: ANUL 2024 with SIMBOL 02 gives 01.02.2024 to 29.02.2024.
    return {start, start.addMonths(1).addDays(-1)};
}

void TForm349::InterogareNrIntrari()
{
    if (gridLuni->data().rowCount() == 0)
        return;
    const auto [from, to] = period();
    const QSignalBlocker quiet(gridArticole);
    fill(gridArticole, [&](platform::db::Query& q) { prepareEntryCounts(q, eFiltru->text(), from, to); });
}

void TForm349::InterogarePozitii()
{
    if (gridLuni->data().rowCount() == 0 || gridArticole->currentRow() < 0) {
        // Without a month or a focused item the grid is emptied, so that the lots of an earlier
        // item don't stay on screen.
        gridPozitii->fillRows(0, [](int) { return QVariantList(); });
        return;
    }
    const auto [from, to] = period();
    const QString idprod = gridArticole->currentValue(QStringLiteral("IDPROD")).toString();
    fill(gridPozitii, [&](platform::db::Query& q) { prepareEntryPositions(q, idprod, from, to); });
}

} // namespace stock
