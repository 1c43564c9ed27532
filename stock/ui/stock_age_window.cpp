/*
 * Shows stock split into age bands on four tabs, by accounting warehouse or by group, each in
 * seven bands or in fourteen monthly ones. PrelucrareStocuri runs the processing for the chosen
 * date through wTr_, while InterogareTab only reads a prepared table into the tab's grid. A tab's
 * index also selects its grid, table, band count and grouping, so the order of the tabs is part of
 * the logic. Showing the window or changing tab queries again without processing.
 */
#include "stock/ui/stock_age_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "stock/stock_age.h"
#include "stock/stock_analysis.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;

// The position of a caption is its band number: the first goes with STOC1 and VALSTOC1, the
// seventh with STOC7 and VALSTOC7. The count must stay at the 7 that InterogareTab passes to
// prepareAgeView.
QStringList sevenBandCaptions()
{
    return {QStringLiteral("mai mic decit 1 luna"), QStringLiteral("intre 1 luna si 2 luni"),
            QStringLiteral("intre 2 luni si 4 luni"), QStringLiteral("intre 4 luni si 6 luni"),
            QStringLiteral("intre 6 luni si 1 an"), QStringLiteral("intre 1 an  si 2 ani"),
            QStringLiteral("mai mare decit 2 ani")};
}

namespace {

QStringList fourteenBandCaptions()
{
    QStringList c = {QStringLiteral("mai mic decit 1 luna"), QStringLiteral("intre 1 luna si 2 luni")};
    // k runs from 2 to 11 and gives ten captions, "intre 2 luni si 3 luni" to "intre 11 luni si 12
    // luni"; with two before and two after, that makes the fourteen bands of the monthly table.
    for (int k = 2; k < 12; ++k)
        c << QStringLiteral("intre %1 luni si %2 luni").arg(k).arg(k + 1);
    c << QStringLiteral("intre 1 an si 2 ani") << QStringLiteral("mai mare ca 2 ani ");
    return c;
}

} // namespace

// Builds two columns for each band, quantity then value, numbered from 1. Seven captions give 14
// columns, STOC1, VALSTOC1 up to VALSTOC7, and fourteen give 28; an empty list gives none.
QVector<GridColumn> agePairColumns(const QStringList& bands)
{
    QVector<GridColumn> c;
    for (int k = 0; k < bands.size(); ++k) {
        const QString n = QString::number(k + 1);
        for (const auto& [field, caption] : {std::pair{QStringLiteral("STOC") + n, QStringLiteral("Stoc ") + bands[k]},
                                             std::pair{QStringLiteral("VALSTOC") + n,
                                                       QStringLiteral("Valoare stoc ") + bands[k].trimmed()}}) {
            GridColumn g(field, caption, platform::ui::ValueKind::Number, 95);
            c.push_back(g.formatted(QStringLiteral(",0.00")).sum(QStringLiteral(",0.00")));
        }
    }
    return c;
}

TForm655::TForm655(shell::Services& services)
    : StockReportWindow(services, "TForm655", QStringLiteral("Stocuri pana la data")), wTr_(services.tg().dgest)
{
    eDataRaportare = dateField("eDataRaportare");
    cDetaliatPeLuni = new QCheckBox(QStringLiteral("&Detaliat pe luni"), this);
    cDetaliatPeLuni->setObjectName(QStringLiteral("cDetaliatPeLuni"));
    bPrelucrare = new QPushButton(QStringLiteral("&Prelucrare stocuri"), this);
    bPrelucrare->setObjectName(QStringLiteral("bPrelucrare"));
    // In a dialog, Enter can press an auto-default button; with this off, Enter in the date field
    // does not start the processing.
    bPrelucrare->setAutoDefault(false);
    progres = new QProgressBar(this);
    progres->setObjectName(QStringLiteral("progres"));
    progres->hide();
    bTipareste = addButton(QStringLiteral("&Tipareste"), "bTipareste");
    bExport = addButton(QStringLiteral("E&xport in Excel"), "bExport");

    auto* top = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Data &raportare stoc"), this);
    label->setBuddy(eDataRaportare);
    top->addWidget(label);
    top->addWidget(eDataRaportare);
    top->addWidget(cDetaliatPeLuni);
    top->addWidget(bPrelucrare);
    top->addWidget(progres, 1);
    top->addStretch(1);

    const QVector<GridColumn> item = {textColumn("GESTCONT", "Gestiunea contabila", 80), textColumn("GRUPA", "Grupa"),
                                      textColumn("GRUPAMATPRIME", "Grupa materii prime/ Semifabricate"),
                                      textColumn("IDPROD", "Cod articol").count(QStringLiteral("#")),
                                      textColumn("DENUMIRE", "Denumire articol", 200), textColumn("UM", "U.M.", 50),
                                      GridColumn(QStringLiteral("CODINTERN"), itemAttributeCaption(1, "Cod intern /STAS")),
                                      GridColumn(QStringLiteral("CALITATEMATERIAL"), itemAttributeCaption(2, "Calitate material"))};
    const QVector<GridColumn> group = {textColumn("GRUPA", "Grupa", 150).count(QStringLiteral("#"))};
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    // InterogareTab works out the same two flags from the index: even tabs are by warehouse and
    // item, odd ones by group, and from 2 on they are monthly. Reordering or inserting a page
    // means changing that arithmetic as well.
    const struct {
        const char* caption;
        bool byItem, monthly;
    } pages[] = {{"Stocuri in functie de gestiunea contabila", true, false},
                 {"Stocuri in fuctie de grupa", false, false},
                 {"Stoc in functie de gestiunea contabila detaliata pe luni", true, true},
                 {"Stoc in functie de grupa detaliat pe luni", false, true}};
    for (const auto& p : pages) {
        QVector<GridColumn> c = p.byItem ? item : group;
        c += agePairColumns(p.monthly ? fourteenBandCaptions() : sevenBandCaptions());
        // Pushed in tab order, so grids[i] belongs to tab i. The object name uses the size after
        // the push, hence grid1 to grid4.
        grids.push_back(makeGrid(tabs, c));
        grids.back()->setObjectName(QStringLiteral("grid%1").arg(grids.size()));
        tabs->addTab(grids.back(), QString::fromLatin1(p.caption));
    }
    layout_->addLayout(top);
    layout_->addWidget(tabs, 1);
    layout_->addLayout(bottom_);

    connect(bPrelucrare, &QPushButton::clicked, this, &TForm655::PrelucrareStocuri);
    // Connected after the pages are added, because the first addTab already emits currentChanged
    // and would start a query during construction.
    connect(tabs, &QTabWidget::currentChanged, this, &TForm655::InterogareTab);
    // The index is read at the click, so the visible tab is the one printed.
    connect(bTipareste, &QPushButton::clicked, this,
            [this] { printGrid(*grids[tabs->currentIndex()], QStringLiteral("Rapoarte stocuri")); });
    connect(bExport, &QPushButton::clicked, this, [this] {
        exportGrid(*grids[tabs->currentIndex()], {QStringLiteral("Rapoarte stocuri"), QStringLiteral("Rapoarte stocuri"),
                                                  QStringLiteral("Rapoarte stocuri")});
    });
}

void TForm655::showEvent(QShowEvent* e)
{
    StockReportWindow::showEvent(e);
    // Each show event puts today's date back, replacing a date typed earlier.
    eDataRaportare->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    InterogareTab(tabs->currentIndex());
}

void TForm655::InterogareTab(int tab)
{
    // Tab 3, for example, is monthly and odd: STOCPEVECHIMILADATALUNI, 14 bands, grouped by Grupa.
    // Tab 0 reads STOCPEVECHIMILADATA with 7 bands by GestiuneContabila.
    const bool monthly = tab >= 2;
    const QString table = monthly ? QStringLiteral("STOCPEVECHIMILADATALUNI") : QStringLiteral("STOCPEVECHIMILADATA");
    const AgeGrouping g = tab % 2 == 0 ? AgeGrouping::GestiuneContabila : AgeGrouping::Grupa;
    fill(grids[tab], [&](platform::db::Query& q) { prepareAgeView(q, table, monthly ? 14 : 7, g); });
}

void TForm655::PrelucrareStocuri()
{
    // A field that yields no date stops here with a message and the focus back in the field,
    // before the processing starts.
    const std::optional<QDate> date = dateOf(eDataRaportare);
    if (!date) {
        s_.messages().eroare(QStringLiteral("Stocuri"), QStringLiteral("Selectati data de raportare!"));
        eDataRaportare->setFocus();
        return;
    }
    runWithProgress(progres, 8, [&](std::function<void()> step) {
        PrelucrareStocuriLaData({s_.tg().dgest, wTr_, s_.messages(), s_.context().NumePrenumeUtilizator, step}, *date,
                                cDetaliatPeLuni->isChecked());
    });
    // The two seven-band tabs are refilled at once; the monthly ones get their rows through
    // currentChanged when they are selected.
    InterogareTab(0);
    InterogareTab(1);
}

} // namespace stock
