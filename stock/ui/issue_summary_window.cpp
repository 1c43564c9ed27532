/*
 * Implements two windows on issued and consumed goods. TForm942 lists issue rows in a flat grid
 * and queries on each show and on bReactualizare, for either the working year or all years.
 * TForm43 leaves the grid, the pivot and the running of the query to StockAnalysisWindow: it gives
 * the base constructor its columns and pivot fields, overrides prepare to supply the query, and
 * adds a button that prints the pivot.
 */
#include "stock/ui/issue_summary_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/pivot_view.h"
#include "stock/issue_summary.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

TForm942::TForm942(shell::Services& services)
    : StockReportWindow(services, "TForm942", QStringLiteral("Centralizator iesiri"))
{
    cTotiAnii = new QCheckBox(QStringLiteral("Toti anii"), this);
    cTotiAnii->setObjectName(QStringLiteral("cTotiAnii"));
    bReactualizare = new QPushButton(QStringLiteral("&Reactualizare"), this);
    bReactualizare->setObjectName(QStringLiteral("bReactualizare"));
    bReactualizare->setAutoDefault(false);
    bExport = addButton(QStringLiteral("E&xport in Excel"), "bExport");
    // Makes the narrow integer columns for week, month, day and year, which carry
    // ValueKind::Integer instead of going through numberColumn with its decimal formats.
    const auto whole = [](const char* f, const char* c) { return GridColumn(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Integer, 50); };
    grid = makeGrid(this, {textColumn("NRDOC", "Nr.doc", 80).count(QStringLiteral("#")), dateColumn("DATA", "Data iesirii"),
                           textColumn("TIPDOCSIR", "Tip iesire"), whole("SAPTAMINA", "Saptamana"), whole("LUNA", "Luna"),
                           whole("ZIUA", "Ziua"), whole("ANUL", "Anul"), textColumn("IDPROD", "Cod articol"),
                           textColumn("DENUMIRE", "Denumire articol", 200), textColumn("UM", "U.M.", 50),
                           numberColumn("CANTITATE", "Cantitate", ",0.##", false),
                           numberColumn("PRETUNITAR", "Pret unitar", ",0.####", false), numberColumn("VALOARE", "Valoare"),
                           textColumn("PARTENER", "Partener", 150), textColumn("DENCONT", "Gestiune contabila"),
                           textColumn("CONTDEST", "Cont corespondent"), textColumn("CODBARE", "Cod bare"),
                           textColumn("IDCOMANDA", "IDCOMANDA").hidden(false),
                           textColumn("DENTIPARIBIL", "Denumire tiparibila factura", 150),
                           GridColumn(QStringLiteral("CODINTERN"), itemAttributeCaption(1, "Cod intern/Stas")),
                           GridColumn(QStringLiteral("CALITATEMATERIAL"), itemAttributeCaption(2, "Calitate material")),
                           textColumn("OBS", "Observatii"), textColumn("ATRIBUT2", "Seria"),
                           textColumn("DENLUCRARE", "Lucrare/Obiectiv doc"), textColumn("LUCRARE", "Lucrare/Obiectiv comanda"),
                           textColumn("CODBARECOM", "Cod bare comanda")});
    grid->setObjectName(QStringLiteral("grid"));
    // The check box and the refresh button sit above the grid because the one sets the scope of
    // the other; bExport goes through addButton instead.
    auto* top = new QHBoxLayout;
    top->addWidget(cTotiAnii);
    top->addWidget(bReactualizare);
    top->addStretch(1);
    layout_->addLayout(top);
    layout_->addWidget(grid, 1);
    layout_->addLayout(bottom_);
    // Ticking cTotiAnii does not run a query by itself; its state is read at the next click here
    // or the next time the window is shown.
    connect(bReactualizare, &QPushButton::clicked, this, &TForm942::InterogareIesiri);
    connect(bExport, &QPushButton::clicked, this, [this] {
        exportGrid(*grid, {QStringLiteral("Centralizator iesiri"), QStringLiteral("Centralizator iesiri"), QStringLiteral("Stocuri")});
    });
}

// Fills the grid as soon as the window appears, and again at each later show event, after the base
// class has handled the event.
void TForm942::showEvent(QShowEvent* e)
{
    StockReportWindow::showEvent(e);
    InterogareIesiri();
}

// Reads the check box and the working year afresh at each call, so a change of either counts from
// the next refresh. The year is passed even when all is set, leaving prepareIssueSummary to decide
// between them. toInt gives 0 if AnulCurent does not hold a number.
void TForm942::InterogareIesiri()
{
    const bool all = cTotiAnii->isChecked();
    const int year = s_.context().AnulCurent.toInt();
    fill(grid, [&](platform::db::Query& q) { prepareIssueSummary(q, all, year); });
}

// The second braced list refers to the columns of the first by field name: five fields that
// identify the order and product, then ANUL and LUNA, then VALCONSUM as the value. Renaming a
// field therefore means changing it in both lists, and in the result of the query too. Columns
// such as SECTIA or LUCRARE are declared but take no part in the starting pivot arrangement.
TForm43::TForm43(shell::Services& services)
    : StockAnalysisWindow(
          services, "TForm43", QStringLiteral("Centralizator consumuri dupa productia raportata"),
          {textColumn("CODBARE", "Cod bare"), textColumn("IDPROD", "Cod articol"),
           textColumn("DENUMIRE", "Denumire produs", 200), dateColumn("DATAULTIMEIPREDARI", "Data ultimei predari"),
           textColumn("DESTCOM", "Destinatie comanda", 150),
           GridColumn(QStringLiteral("ANUL"), QStringLiteral("Anul"), ValueKind::Integer, 50),
           GridColumn(QStringLiteral("LUNA"), QStringLiteral("Luna"), ValueKind::Integer, 50),
           numberColumn("VALCONSUM", "Valoare consumuri"), dateColumn("DATAL", "Data lansarii"),
           dateColumn("DATAF", "Data finalizarii"), numberColumn("CANTPROP", "Cantitate", ",0.##", false),
           textColumn("SECTIA", "Sectia"), textColumn("LANSATOR", "Lansator"),
           textColumn("RESPONSABIL", "Responsabil comanda"), textColumn("PRIMITOR", "Primitor"),
           textColumn("TIPCOMANDA", "Stadiu comanda"), textColumn("LUCRARE", "Lucrare/Obiectiv", 150)},
          {{QStringLiteral("CODBARE"), QStringLiteral("IDPROD"), QStringLiteral("DENUMIRE"),
            QStringLiteral("DATAULTIMEIPREDARI"), QStringLiteral("DESTCOM")},
           {QStringLiteral("ANUL"), QStringLiteral("LUNA")},
           QStringLiteral("VALCONSUM"),
           {QStringLiteral("Centralizator consumuri dupa predari"), QStringLiteral("Centralizator consumuri dupa predari"),
            QStringLiteral("Centralizator productie")},
           QString(),
           false})
{
    bTiparesteLista = addButton(QStringLiteral("&Tipareste lista"), "bTiparesteLista");
    // Prints what pivot->view() holds at the click, so the report follows the pivot and not the
    // flat rows behind it. The header is built anew each time.
    connect(bTiparesteLista, &QPushButton::clicked, this, [this] {
        platform::report::GridReportSetup header = drawnHeader(QStringLiteral("Centralizator consumuri dupa predari"),
                                                               {2, 12, 20});
        // Turns off fitting to the page width for this report, since a pivot by year and month can
        // grow wide.
        header.shrinkToPageWidth = false;
        // The date is taken at the click, not when the window opens, and is written day first with
        // leading zeros: 5 March 2024 prints as 05.03.2024.
        header.footerRight = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        preview(*platform::ui::tableViewReport(*pivot->view(), header));
    });
}

// The filter parameter is left unnamed because this query takes no filter:
// prepareConsumptionByOrder gets only the query, so nothing in AnalysisFilter changes the rows.
// The override must still accept it to match the base signature.
void TForm43::prepare(platform::db::Query& q, const AnalysisFilter&)
{
    prepareConsumptionByOrder(q);
}

} // namespace stock
