/*
 * Shows five checks of issues and returns against their lots, one grid per tab. tabList ties each
 * caption to its kind of check and its columns; the constructor makes the grids from it, and
 * Interogari goes through the same list to fill them. The position in the list is the only link
 * between a grid and its query. The queries run whenever the window is shown and again from the
 * refresh button.
 */
#include "stock/ui/stock_correlation_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "stock/stock_correlations.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;

namespace {

// Used by the two price checks. Cells show up to four decimals, while the footer sum is given with
// two.
GridColumn difference()
{
    GridColumn c = numberColumn("DIFVAL", "Diferenta", ",0.####", false);
    return c.sum(QStringLiteral(",0.00"));
}

// One check: the tab's caption, the kind handed to prepareCorrelation and the columns of its grid.
struct Tab {
    const char* caption;
    Correlation kind;
    QVector<GridColumn> columns;
};

// Built afresh on each call, once for the grids and once per refresh, so the content must not
// depend on anything that can change in between. Reordering the entries moves tabs and queries
// together; a new entry gets its tab and its query without further code.
QVector<Tab> tabList()
{
    // The same ID column opens all five lists.
    const GridColumn id = textColumn("ID", "ID").hidden(false);
    return {
        {"Pozitii din stocuri a carui pret de intrare nu corespunde cu pretul de pe documentul de iesire ",
         Correlation::PretIesire,
         {id, textColumn("NRDOC", "Nr doc").count(QStringLiteral("#")), dateColumn("DATA", "Data"),
          textColumn("IDPROD", "Cod articol"), numberColumn("CANTITATE", "Cantitate", ",0.####", false),
          textColumn("DENUMIRE", "Denumire", 180), textColumn("NRDOCIES", "Nr. doc ies"), dateColumn("DATAIES", "Data doc."),
          numberColumn("PRETUNITAR", "Pret unitar", ",0.####", false),
          numberColumn("PRETUNITARIES", "Pret unit. ies.", ",0.####", false),
          numberColumn("CANTIES", "Cant.", ",0.####", false), difference(), textColumn("TIPDOCSIR", "Tip document")}},
        {"Pozitii din stocuri a carei gestiune de intrare nu corespunde cu gestiunea de pe documentul de iesire",
         Correlation::GestiuneIesire,
         {id, textColumn("NRDOC", "Nr. doc").count(QStringLiteral("#")), dateColumn("DATA", "Data"),
          textColumn("IDPROD", "Cod articol"), numberColumn("CANTITATE", "Cantitate", ",0.####", false),
          textColumn("DENUMIRE", "Denumire", 180), textColumn("NRDOCIES", "Nr. doc ies"),
          dateColumn("DATAIES", "Data doc ies"), textColumn("DENCONT", "Gest. cont"),
          textColumn("DENCONTIES", "Gest cont ies"), textColumn("TIPDOCSIR", "Tip document iesire")}},
        {"Pozitii din stocuri a carei  cod articol nu corespunde cu codul articol  de pe documentul de iesire",
         Correlation::CodArticolIesire,
         {id, textColumn("NRDOC", "Nr. doc").count(QStringLiteral("#")), dateColumn("DATA", "Data"),
          numberColumn("PRETUNITAR", "Pret unitar", ",0.####", false),
          numberColumn("CANTITATE", "Cantitate", ",0.####", false), textColumn("DENUMIRE", "Denumire produs initial", 180),
          textColumn("DENUMIREIES", "Denumire produs iesit", 180), textColumn("NRDOCIES", "Nr. doc ies"),
          dateColumn("DATAIES", "Data doc ies"), textColumn("IDPROD", "Cod articol initial"),
          textColumn("IDPRODIES", "Cod articol ies.")}},
        {"Pozitii din stocuri a carui pret de retur nu corespunde cu pretul de pe documentul de intrare",
         Correlation::PretRetur,
         {id, textColumn("NRDOC", "Nr doc initial").count(QStringLiteral("#")), dateColumn("DATA", "Data"),
          textColumn("IDPROD", "Cod articol"), textColumn("DENUMIRE", "Denumire", 180),
          textColumn("NRDOCIES", "Nr. doc retur"), dateColumn("DATAIES", "Data doc retur"),
          numberColumn("PRETUNITARIES", "Pret unitar", ",0.####", false),
          numberColumn("PRETUNITAR", "Pret unitar", ",0.####", false),
          numberColumn("CANTITATE", "Cantitate", ",0.####", false), numberColumn("CANTIES", "Cant. retur", ",0.####", false),
          difference(), textColumn("DENCONT", "Gestiunea contabila")}},
        {"Pozitii din stocuri a carei gestiuni contabile de retur nu corespunde cu gestiunea contabila initiala",
         Correlation::GestiuneRetur,
         {id, textColumn("NRDOC", "Nr. doc").count(QStringLiteral("#")), dateColumn("DATA", "Data"),
          textColumn("IDPROD", "Cod articol"), numberColumn("CANTITATE", "Cantitate", ",0.####", false),
          textColumn("DENUMIRE", "Denumire", 180), textColumn("NRDOCIES", "Nr doc retur"),
          dateColumn("DATAIES", "Data doc retur"), textColumn("DENCONT", "Gest.cont initial"),
          textColumn("DENCONTIES", "Gest cont retur")}},
    };
}

} // namespace

TForm176::TForm176(shell::Services& services)
    : StockReportWindow(services, "TForm176", QStringLiteral("Verificare corelatii stocuri"))
{
    bActualizare = addButton(QStringLiteral("&Actualizare"), "bActualizare");
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    // The captions are whole sentences, so the tabs together are wider than the window and need
    // scrolling.
    tabs->setUsesScrollButtons(true);
    for (const Tab& t : tabList()) {
        // Grids are added in the order of tabList, so grids[i] belongs to entry i; Interogari
        // depends on that.
        grids.push_back(makeGrid(tabs, t.columns));
        tabs->addTab(grids.back(), QString::fromLatin1(t.caption));
    }
    layout_->addWidget(tabs, 1);
    layout_->addLayout(bottom_);
    connect(bActualizare, &QPushButton::clicked, this, &TForm176::Interogari);
}

// Showing the window again after it was hidden runs the queries anew, so old figures are not left
// standing.
void TForm176::showEvent(QShowEvent* e)
{
    StockReportWindow::showEvent(e);
    Interogari();
}

// Fills the grids one after another in tab order. The working year is read at each run, so a
// change of year is picked up by the next refresh.
void TForm176::Interogari()
{
    const QVector<Tab> list = tabList();
    const int year = s_.context().AnulCurent.toInt();
    // The callback only prepares the query for its kind and year. It holds the loop variable by
    // reference, so it has to be called before fill returns.
    for (int i = 0; i < list.size(); ++i)
        fill(grids[i], [&](platform::db::Query& q) { prepareCorrelation(q, list[i].kind, year); });
}

} // namespace stock
