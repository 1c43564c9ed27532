/*
 * Shows, per account, the stored monthly figures of stock against balance and recomputes them on
 * request. Showing the window reads STOCVSBALANTA into the grid; Prelucrare passes both
 * transactions to PrelucrareStocVsBalanta and, when that reports success, reads the table again.
 * The grid layout is built by columns() and bands(), which have to agree on column positions,
 * because bands refer to columns by index and not by field name.
 */
#include "stock/ui/stock_vs_balance_window.h"

#include "platform/db/query.h"
#include "platform/ui/band_strip.h"
#include "platform/ui/grid.h"
#include "shell/core/working_context.h"
#include "stock/stock_vs_balance.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

// Five account columns come first, then nine per month, four for stock and five for balance: 5 +
// 12 * 9 = 113 columns. bands() relies on this order, so adding or moving a column here means
// changing the indexes there.
QVector<platform::ui::GridColumn> columns()
{
    static const char* const stock[][2] = {{"SI", "Sold inital"}, {"IN", "Intrari"}, {"IES", "Iesiri"}, {"SF", "Sold final"}};
    static const char* const balance[][2] = {{"SIB", "Sold initial"}, {"INB", "Sold debitor"}, {"IESB", "Sold creditor"},
                                             {"SFB", "Sold final"}, {"DIF", "Diferente stoc/balanta"}};
    QVector<platform::ui::GridColumn> c = {
        textColumn("ID", "ID").hidden(false),
        textColumn("IDCONT", "IDCONT").hidden(false),
        textColumn("DENCONT", "Cont", 70).count(QStringLiteral("#")),
        textColumn("DESCONT", "Descriere cont", 180),
        numberColumn("TOTDIF", "Diferente totale", ",0.##"),
    };
    for (int m = 1; m <= 12; ++m) {
        const QString p = monthPrefix(m);
        // The field name is the month's prefix followed by the suffix, so one pair of suffix
        // tables serves all twelve months.
        for (const auto& [suffix, caption] : stock) {
            platform::ui::GridColumn g(p + QLatin1String(suffix), QStringLiteral("%1. %2").arg(m).arg(QLatin1String(caption)),
                                       platform::ui::ValueKind::Number, 90);
            c.push_back(g.formatted(QStringLiteral(",#.##")).sum(QStringLiteral(",0.00")));
        }
        for (const auto& [suffix, caption] : balance) {
            platform::ui::GridColumn g(p + QLatin1String(suffix), QStringLiteral("%1. %2").arg(m).arg(QLatin1String(caption)),
                                       platform::ui::ValueKind::Number, 90);
            c.push_back(g.formatted(QStringLiteral(",#.##")).sum(QStringLiteral(",0.00")));
        }
    }
    return c;
}

// "Cont" over the account columns; each month over its stock and balance parts
QVector<platform::ui::GridBand> bands()
{
    // Columns 0 and 1, the two ids, belong to no band.
    QVector<platform::ui::GridBand> b = {{QStringLiteral("Cont"), {2, 3, 4}, 0}};
    for (int m = 1; m <= 12; ++m) {
        // Index of the month's first column, past the five account columns: month 1 starts at 5,
        // month 2 at 14, and month 12 at 104, ending at 112.
        const int first = 5 + (m - 1) * 9;
        // LuniNume is indexed from 0, hence m - 1. The band's columns must be added before the
        // next push_back, since back() would then mean another band.
        b.push_back({shell::LuniNume[static_cast<size_t>(m - 1)], {}, 0});
        for (int k = 0; k < 9; ++k)
            b.back().columns << first + k;
        // The two inner bands split the month's nine columns: for month 1, stock takes 5 to 8 and
        // balance 9 to 13.
        b.push_back({QStringLiteral("%1. Stoc").arg(m), {first, first + 1, first + 2, first + 3}, 1});
        b.push_back({QStringLiteral("%1. Balanta").arg(m), {first + 4, first + 5, first + 6, first + 7, first + 8}, 1});
    }
    return b;
}

} // namespace

TForm385::TForm385(shell::Services& services)
    : StockReportWindow(services, "TForm385", QStringLiteral("Corelatii stocuri vs balanta")), wTr_(services.tg().dgest)
{
    bPrelucrare = addButton(QStringLiteral("&Prelucrare"), "bPrelucrare");
    bPrelucrareLuna = addButton(QStringLiteral("Prelucrare &luna curenta"), "bPrelucrareLuna");
    bTipareste = addButton(QStringLiteral("&Tipareste"), "bTipareste");
    bExport = addButton(QStringLiteral("E&xport in Excel"), "bExport");
    lProgres = new QLabel(this);
    lProgres->setObjectName(QStringLiteral("lProgres"));
    lProgres->hide();
    grid = makeGrid(this, columns());
    grid->setObjectName(QStringLiteral("grid"));
    grid->setEmptyText(QStringLiteral("<Nu sunt date de afisat>"));
    grid->setBands(bands());
    layout_->addWidget(lProgres);
    layout_->addWidget(grid, 1);
    layout_->addLayout(bottom_);

    connect(bPrelucrare, &QPushButton::clicked, this, [this] { Prelucrare(true); });
    connect(bPrelucrareLuna, &QPushButton::clicked, this, [this] { Prelucrare(false); });
    connect(bTipareste, &QPushButton::clicked, this,
            [this] { printGrid(*grid, QStringLiteral("Corelatii stocuri vs balanta"), false); });
    connect(bExport, &QPushButton::clicked, this, [this] {
        exportGrid(*grid, {QStringLiteral("Corelatii stocuri vs balanta"), QStringLiteral("Corelatii stocuri vs balanta"),
                           QStringLiteral("Corelatii stocuri vs balanta"), ExportFailure::Text2});
    });
}

void TForm385::showEvent(QShowEvent* e)
{
    StockReportWindow::showEvent(e);
    InterogareDiferente();
}

void TForm385::InterogareDiferente()
{
    fill(grid, [](platform::db::Query& q) { q.setSql(QStringLiteral("select * from STOCVSBALANTA order by dencont ")); });
}

void TForm385::Prelucrare(bool wholeYear)
{
    lProgres->show();
    // The run reports its progress through this callback. It keeps the window's thread busy, so
    // events are processed here to let the label repaint.
    StockVsBalanceRun run{s_.tg().dgest, wTr_, rTr_, s_.context(), s_.messages(), [this](const QString& text) {
                              lProgres->setText(text);
                              QApplication::processEvents();
                          }};
    const bool done = PrelucrareStocVsBalanta(run, wholeYear);
    // The label is hidden whatever the outcome; the grid is read again only after success and
    // otherwise keeps the rows it had.
    lProgres->hide();
    if (done)
        InterogareDiferente();
}

} // namespace stock
