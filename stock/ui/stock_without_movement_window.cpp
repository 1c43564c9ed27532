/*
 * Lists goods received in one period that had no issue in another, on two tabs: by document and by
 * article. Both grids are filled from the same four date bounds, when the window is shown and when
 * bPrelucrare is clicked. Expanding, collapsing and printing act on the tab in front, while the
 * Excel export belongs to each grid's own context menu.
 */
#include "stock/ui/stock_without_movement_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_tree_view.h"
#include "stock/stock_report_lots.h"
#include "stock/ui/stock_controls.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;

TForm52::TForm52(shell::Services& services)
    : StockReportWindow(services, "TForm52", QStringLiteral("Situatia stocurilor fara miscare ..."))
{
    eIntrariDe = dateField("eIntrariDe");
    eIntrariPana = dateField("eIntrariPana");
    eIesiriDe = dateField("eIesiriDe");
    eIesiriPana = dateField("eIesiriPana");
    // This button is created directly because it sits in the top row, beside the dates it applies.
    // With auto-default off, Enter typed in a date field of a dialog does not press it.
    bPrelucrare = new QPushButton(QStringLiteral("&Prelucrare"), this);
    bPrelucrare->setObjectName(QStringLiteral("bPrelucrare"));
    bPrelucrare->setAutoDefault(false);
    bExpandare = addButton(QStringLiteral("&Expandare"), "bExpandare");
    bCompactare = addButton(QStringLiteral("&Compactare"), "bCompactare");
    bTipareste = addButton(QStringLiteral("&Tipareste"), "bTipareste");

    // The caption of the CODINTERN column comes from the working context. It is read once, at
    // construction, so a later change of the attribute name does not reach a window that already
    // exists.
    const QString codDesen = s_.context().AtributArticol1;
    gridDocument = makeGrid(this, {textColumn("GRUPA", "Grupa").count(QStringLiteral("#")), textColumn("NRDOC", "Nr. document"),
                                   dateColumn("DATA", "Data"), textColumn("IDPROD", "Cod articol"),
                                   textColumn("DENUMIRE", "Denumire", 200), GridColumn(QStringLiteral("CODINTERN"), codDesen),
                                   numberColumn("CANTITATE", "Cantitate", ",0.00", false),
                                   numberColumn("PRETUNITAR", "Pret unitar", ",0.00##", false), numberColumn("VALOARE", "Valoare"),
                                   textColumn("PARTENER", "Partener", 150), textColumn("UM", "U.M.", 50),
                                   textColumn("DENCONT", "Gest. cont."), textColumn("DENLUCRARE", "Lucrare /Obiectiv")});
    gridArticol = makeGrid(this, {textColumn("GRUPA", "Grupa"), textColumn("IDPROD", "Cod articol").count(QStringLiteral("#")),
                                  textColumn("DENUMIRE", "Denumire", 200), GridColumn(QStringLiteral("CODINTERN"), codDesen),
                                  numberColumn("CANTITATE", "Cantitate", ",0.00", false), numberColumn("VALOARE", "Valoare"),
                                  textColumn("UM", "Um", 50), textColumn("DENCONT", "Gest. cont"),
                                  textColumn("DENTIPARIBIL", "Denumire tiparibila").hidden(),
                                  textColumn("GESTIONAR", "Gestiune", 120), textColumn("DENLUCRARE", "Lucrare/Obiectiv")});
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    // Only Grid widgets may become pages here: the buttons below cast currentWidget() to Grid
    // without a check, so a page of another type would break them.
    tabs->addTab(gridDocument, QStringLiteral("Stocuri fara miscare cumulate pe document"));
    tabs->addTab(gridArticol, QStringLiteral("Situatia stocurilor cumulata pe coduri de articole"));
    for (platform::ui::Grid* g : {gridDocument, gridArticol}) {
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        // g is captured by value, so each action keeps exporting the grid it was made for,
        // whichever tab is in front. A capture by reference would outlive the loop variable.
        connect(menuAction(g, QStringLiteral("Export in Excel"), "Exportinexcel1"), &QAction::triggered, this, [this, g] {
            exportGrid(*g, {QStringLiteral("Stocuri fara miscare ..."), QStringLiteral("Stocuri fara miscare ..."),
                            QStringLiteral("Situatia stocurilor fara miscare. ...")});
        });
    }

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Data intrarii"), this));
    top->addWidget(eIntrariDe);
    top->addWidget(eIntrariPana);
    top->addWidget(new QLabel(QStringLiteral("Data iesirii"), this));
    top->addWidget(eIesiriDe);
    top->addWidget(eIesiriPana);
    top->addWidget(bPrelucrare);
    top->addStretch(1);
    layout_->addLayout(top);
    layout_->addWidget(tabs, 1);
    layout_->addLayout(bottom_);

    connect(bPrelucrare, &QPushButton::clicked, this, &TForm52::InterogareStocuriFaraMiscari);
    connect(bExpandare, &QPushButton::clicked, this,
            [this] { static_cast<platform::ui::Grid*>(tabs->currentWidget())->view()->expandAll(); });
    connect(bCompactare, &QPushButton::clicked, this,
            [this] { static_cast<platform::ui::Grid*>(tabs->currentWidget())->view()->collapseAll(); });
    connect(bTipareste, &QPushButton::clicked, this,
            [this] {
                preview(*platform::ui::gridReport(*static_cast<platform::ui::Grid*>(tabs->currentWidget()),
                                                  drawnHeader(QString(), {2, 10, 18})));
            });
}

void TForm52::showEvent(QShowEvent* e)
{
    StockReportWindow::showEvent(e);
    // The print right is looked up again at each show, so a change in rights takes effect the next
    // time the window is shown.
    bTipareste->setEnabled(s_.hasRight(761));
    InterogareStocuriFaraMiscari();
}

void TForm52::InterogareStocuriFaraMiscari()
{
    // Each bound falls back on its own when its field yields no date. With just the start of the
    // entry period filled in, the entry period still ends at monthEnd() and the issue period runs
    // from monthStart() to monthEnd(). The order is entry from, entry to, issue from, issue to;
    // all four have the same kind of value, so a swap would compile unnoticed.
    const TwoWindows w{dateOf(eIntrariDe).value_or(monthStart()), dateOf(eIntrariPana).value_or(monthEnd()),
                       dateOf(eIesiriDe).value_or(monthStart()), dateOf(eIesiriPana).value_or(monthEnd())};
    // The lambdas hold w by reference, so fill has to run them before this method returns. The
    // last argument picks the form of the query: false for the article grid, true for the document
    // grid.
    fill(gridArticol, [&](platform::db::Query& q) { prepareStocksWithoutMovement(q, w, false); });
    fill(gridDocument, [&](platform::db::Query& q) { prepareStocksWithoutMovement(q, w, true); });
}

} // namespace stock
