/*
 * Runs a stock, entry or issue analysis and shows the rows twice, as a pivot above and as a plain
 * grid below. The base class builds the controls and drives the flow: showEvent restores a saved
 * layout, Interogare collects the filters, fills the grid through the derived class's prepare, and
 * showPivot summarises the grid's model. The grid is therefore the only source of the pivot, and
 * rearranging fields needs no new query. Each derived form supplies its columns, starting layout
 * and export titles, and its own query.
 */
#include "stock/ui/stock_analysis_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/pivot_fields.h"
#include "platform/ui/pivot_view.h"
#include "stock/ui/stock_controls.h"

#include <QAction>
#include <QTableView>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

GridColumn whole(const char* field, const char* caption)
{
    return GridColumn(QString::fromLatin1(field), QString::fromLatin1(caption), ValueKind::Integer, 50);
}

// Shared by the stock and the entry analysis, which append six columns each to these fifteen; a
// change here shows in both. The issue analysis has a list of its own.
QVector<GridColumn> lotColumns()
{
    return {textColumn("IDPROD", "Cod articol").count(QStringLiteral("#")), textColumn("DENUMIRE", "Denumire articol", 200),
            dateColumn("DATA", "Data intrarii"), textColumn("GRUPA", "Grupa"), textColumn("DENCONT", "Gest. contabila"),
            textColumn("FURNIZOR", "Furnizor", 150), numberColumn("PRETUNITAR", "Pret unitar", ",0.00##", false),
            textColumn("GESTIONAR", "Gestionar/Depozit", 120), textColumn("UM", "U.M.", 50),
            whole("SAPTAMINA", "Saptamina achizitiei"), whole("LUNA", "Luna"), whole("ZIUA", "Ziua"),
            whole("ANUL", "Anul intrarii"), textColumn("CODBARE", "Cod bare/;lot"), textColumn("DENLUCRARE", "Obiectiv/Lucrare")};
}

} // namespace

// Builds the window from columns and design without querying. The query waits for showEvent
// because prepare belongs to the derived class, and a virtual call from this constructor would not
// reach it.
StockAnalysisWindow::StockAnalysisWindow(shell::Services& services, const char* name, const QString& caption,
                                         QVector<GridColumn> columns, Design design)
    : StockReportWindow(services, name, caption), design_(std::move(design))
{
    auto* bar = new QWidget(this);
    auto* top = new QHBoxLayout(bar);
    top->setContentsMargins(0, 0, 0, 0);
    const auto box = [&](const char* label, const char* objectName) {
        auto* e = new QLineEdit(bar);
        e->setObjectName(QString::fromLatin1(objectName));
        top->addWidget(new QLabel(QString::fromLatin1(label), bar));
        top->addWidget(e, 1);
        // Typing alone changes nothing; Enter in one of the five boxes runs the query with all of
        // them.
        connect(e, &QLineEdit::returnPressed, this, &StockAnalysisWindow::Interogare);
        return e;
    };
    eCodArticol = box("Cod articol", "eCodArticol");
    eDenumire = box("Denumire", "eDenumire");
    eGestiune = box("Gestiunea", "eGestiune");
    eGestCont = box("Gestinea contab.", "eGestCont");
    eFurnizor = box("Furnizor", "eFurnizor");
    bExport = addButton(QStringLiteral("E&xport in Excel"), "bExport");

    pivotFields = new platform::ui::PivotFields(this);
    pivotFields->setObjectName(QStringLiteral("pivotFields"));
    // Has to come before makeGrid, which takes columns by move and leaves nothing dependable in
    // it. The design's row, column and value fields name entries of this list.
    pivotFields->setFields(columns, {design_.rowFields, design_.columnFields, {design_.valueField}});
    auto* split = new QSplitter(Qt::Vertical, this);
    // Created with the splitter as parent, and before the grid, so it becomes pane 0, the upper
    // one.
    pivot = new platform::ui::PivotView(split);
    pivot->setObjectName(QStringLiteral("pivot"));
    grid = makeGrid(split, std::move(columns));
    grid->setObjectName(QStringLiteral("grid"));
    // Extra height is shared 3 to 2: of 500 additional pixels, about 300 go to the pivot and 200
    // to the grid.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout_->addWidget(bar);
    // The bar may be hidden but its boxes exist all the same, because Interogare reads their texts
    // in every design.
    bar->setVisible(design_.filterBar);
    layout_->addWidget(pivotFields);
    layout_->addWidget(split, 1);
    layout_->addLayout(bottom_);

    // A changed field arrangement only rebuilds the pivot from rows already loaded.
    connect(pivotFields, &platform::ui::PivotFields::changed, this, &StockAnalysisWindow::showPivot);
    connect(bExport, &QPushButton::clicked, this, [this] { exportPivot(*pivot, design_.exportSetup); });
    // A design without a layout file gets no save entry, and showEvent skips the restore under the
    // same condition. Save and restore must use the same file and the same objectName() key, or a
    // saved layout is not found again.
    if (!design_.layoutFile.isEmpty()) {
        pivot->setContextMenuPolicy(Qt::ActionsContextMenu);
        connect(menuAction(pivot, QStringLiteral("Salveaza configuratia ..."), "Salveazaconfiguratia1"), &QAction::triggered,
                this, [this] { pivotFields->save(documentsFile(design_.layoutFile), objectName()); });
    }
}

void StockAnalysisWindow::showEvent(QShowEvent* e)
{
    StockReportWindow::showEvent(e);
    // Restored before the query, so the pivot that Interogare draws already has the saved
    // arrangement.
    if (!design_.layoutFile.isEmpty())
        pivotFields->restore(documentsFile(design_.layoutFile), objectName());
    Interogare();
}

void StockAnalysisWindow::Interogare()
{
    // Filled by position with five texts of the same type, so a swapped pair would compile and
    // filter on the wrong fields. The order must follow the members of AnalysisFilter.
    const AnalysisFilter f{eCodArticol->text(), eDenumire->text(), eGestiune->text(), eGestCont->text(), eFurnizor->text()};
    fill(grid, [&](platform::db::Query& q) { prepare(q, f); });
    // The pivot does not follow the grid by itself here; it is rebuilt after each fill.
    showPivot();
}

void StockAnalysisWindow::showPivot()
{
    pivot->show(grid->model(), pivotFields->setup(grid->data()));
    // Comes after show because the widths are measured on the contents just displayed.
    pivot->view()->resizeColumnsToContents();
}

// Starts with item and entry date as rows, group across and the sum field RAMASA. The design stops
// after the export titles, so no layout file is set and this form offers no saving of its
// arrangement.
TForm570::TForm570(shell::Services& services)
    : StockAnalysisWindow(services, "TForm570", QStringLiteral("Analiza stocuri"),
                          lotColumns() + QVector<GridColumn>{numberColumn("CANTITATE", "Cant. intrata"),
                                                             numberColumn("CANTIES", "Cant. iesita"),
                                                             numberColumn("RAMASA", "Stoc"),
                                                             numberColumn("VALOARE", "Valoare intrari"),
                                                             numberColumn("IESITA", "Valoare iesiri"),
                                                             numberColumn("VALRAMASA", "Valoare ramasa")},
                          {{QStringLiteral("DENUMIRE"), QStringLiteral("DATA")},
                           {QStringLiteral("GRUPA")},
                           QStringLiteral("RAMASA"),
                           {QStringLiteral("Analiza stoc"), QStringLiteral("Analiza stoc"), QStringLiteral("Analiza stocuri")}})
{
}

void TForm570::prepare(platform::db::Query& q, const AnalysisFilter& f)
{
    prepareStockAnalysis(q, f);
}

// Starts with items down, LUNA across and CANTITATE as the value; a layout saved in
// analizaintrari.ini replaces that when the window is shown.
TForm571::TForm571(shell::Services& services)
    : StockAnalysisWindow(services, "TForm571", QStringLiteral("Analiza intrari"),
                          lotColumns() + QVector<GridColumn>{dateColumn("DATARECEPTIEI", "Data receptiei"),
                                                             textColumn("TIPDOCSIR", "Tip document"),
                                                             textColumn("NRDOC", "Nr. doc"),
                                                             textColumn("DENTIPARIBIL", "Denumire facturata", 150),
                                                             numberColumn("CANTITATE", "Cant. intrata"),
                                                             numberColumn("VALOARE", "Valoare")},
                          {{QStringLiteral("DENUMIRE")},
                           {QStringLiteral("LUNA")},
                           QStringLiteral("CANTITATE"),
                           {QStringLiteral("Analiza intrari"), QStringLiteral("Analiza intrari"),
                            QStringLiteral("Analiza stocuri")},
                           QStringLiteral("analizaintrari.ini")})
{
    // Of the three forms only this one adds a print button; it prints the pivot as currently
    // arranged, not the grid.
    bTipareste = addButton(QStringLiteral("&Tipareste"), "bTipareste");
    connect(bTipareste, &QPushButton::clicked, this, [this] { printPivot(*pivot, QStringLiteral("Analiza intrari")); });
}

void TForm571::prepare(platform::db::Query& q, const AnalysisFilter& f)
{
    prepareEntryAnalysis(q, f);
}

// Starts with items down, ANUL across and VALOARE as the value, and keeps its layout in
// analizaiesiri.ini, apart from the entry analysis.
TForm572::TForm572(shell::Services& services)
    : StockAnalysisWindow(
          services, "TForm572", QStringLiteral("Analiza iesiri"),
          {textColumn("NRDOC", "Nr. doc").count(QStringLiteral("#")), textColumn("DENUMIRE", "Denumire articol", 200),
           textColumn("PARTENER", "Partener", 150), textColumn("TIPDOCSIR", "Tip document"),
           textColumn("DENLUCRARE", "Lucrare/Obiectiv"), textColumn("CODBARECOM", "Cod bare comanda"),
           dateColumn("DATA", "Data iesirii"), whole("SAPTAMINA", "Saptamina"), whole("LUNA", "Luna"), whole("ZIUA", "Ziua"),
           whole("ANUL", "Anul"), numberColumn("PRETUNITAR", "Pret unitar", ",0.00##", false),
           textColumn("CODBARE", "Cod bare/Lot"), textColumn("DENTIPARIBIL", "Denumire tiparibila", 150),
           textColumn("CODINTERN", "Cod intern/Stas"), textColumn("CALITATEMATERIAL", "Calitate material"),
           textColumn("UM", "U.M.", 50), textColumn("DENCONT", "Cont gestiune"), numberColumn("CANTITATE", "Cantitate"),
           numberColumn("VALOARE", "Valoare")},
          {{QStringLiteral("DENUMIRE")},
           {QStringLiteral("ANUL")},
           QStringLiteral("VALOARE"),
           {QStringLiteral("Analiza stoc"), QStringLiteral("Analiza stoc"), QStringLiteral("Analiza stocuri")},
           QStringLiteral("analizaiesiri.ini")})
{
}

void TForm572::prepare(platform::db::Query& q, const AnalysisFilter& f)
{
    // Unlike the other two queries, this one also takes the current year from the context; toInt
    // gives 0 if AnulCurent is empty or not a number.
    prepareIssueAnalysis(q, f, s_.context().AnulCurent.toInt());
}

} // namespace stock
