/*
 * Shows the stock reports in one tabbed window: rotation speed, stock by age, and stock by receipt
 * period. InterogStocuri is the central dispatcher: the current tab's index decides which query
 * runs and which grid it fills, and tab changes, check boxes and showing the window all lead to
 * it. The age tab has inner tabs, one for each grouping, and buttons of its own, among them the
 * one that runs the age processing. Tabs, grids and the two tables of groupings are matched purely
 * by position, so their order must change together.
 */
#include "stock/ui/stock_reports_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/row_background.h"
#include "stock/stock_age.h"
#include "stock/stock_analysis.h"
#include "stock/stock_row_colours.h"
#include "stock/ui/stock_age_window.h"
#include "stock/ui/stock_controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;

namespace {

// The two caption arguments are the item attributes' names from the working context, so these
// columns can be titled differently from one installation to another. VECHIMELUNI must stay in the
// list, because the row colouring reads it by name.
QVector<GridColumn> rotationColumns(const QString& codIntern, const QString& calitate)
{
    return {textColumn("ID", "ID").hidden(false),
            textColumn("DENCONT", "Gestiunea contabila", 70),
            textColumn("NRDOC", "Nr. doc", 80),
            textColumn("IDPROD", "Cod articol").count(QStringLiteral("#")),
            textColumn("CODBARE", "Cod bare"),
            textColumn("DENUMIRE", "Denumire articol", 200),
            GridColumn(QStringLiteral("CODINTERN"), codIntern),
            GridColumn(QStringLiteral("CALITATEMATERIAL"), calitate),
            textColumn("UM", "U.M.", 50),
            numberColumn("INTRARI", "Intrari"),
            numberColumn("IESIRI", "Iesiri"),
            numberColumn("STOC", "Stoc"),
            numberColumn("REZERVAT", "Rezervat"),
            numberColumn("STOCDISP", "Stoc disponibil"),
            dateColumn("DATAMINIMA", "Data minima"),
            dateColumn("DATAMAXIMA", "Data maxima"),
            dateColumn("DATA", "Data"),
            GridColumn(QStringLiteral("LUNA"), QStringLiteral("Luna"), platform::ui::ValueKind::Integer, 50),
            GridColumn(QStringLiteral("ANUL"), QStringLiteral("Anul"), platform::ui::ValueKind::Integer, 50),
            textColumn("GESTIONAR", "Gestiune", 120),
            numberColumn("PRETUNITAR", "Pret unitar", ",0.00", false),
            numberColumn("VALIN", "Valoare intrata"),
            numberColumn("VALIES", "Valoare iesita"),
            numberColumn("VALSTOC", "Valoare stoc"),
            textColumn("DENLUCRARE", "Obiectiv/Lucrare"),
            textColumn("NRFISA", "Nr. fisa"),
            textColumn("SOLICITANT", "Solicitant"),
            textColumn("GRUPA", "Grupa"),
            textColumn("GRUPAMATPRIME", "Grupare materii prime"),
            GridColumn(QStringLiteral("VITEZA"), QStringLiteral("Viteza de rotatie (zile)"), platform::ui::ValueKind::Integer),
            GridColumn(QStringLiteral("DISTMINMAX"), QStringLiteral("Distanta dintre primul si ultimul consum  (zile)"),
                       platform::ui::ValueKind::Integer),
            GridColumn(QStringLiteral("FARAMISCARE"), QStringLiteral("Fara miscare (zile)"), platform::ui::ValueKind::Integer),
            GridColumn(QStringLiteral("VECHIMELUNI"), QStringLiteral("Vechime (luni)"), platform::ui::ValueKind::Integer)};
}

// Ties an inner tab's caption to the grouping its query uses.
struct AgeTab {
    const char* caption;
    AgeGrouping grouping;
};
// The position here is the inner tab's index and also the index in gridsVechime.
// InterogStocuriVechimi looks the grouping up by that index, so a new entry brings its tab, grid
// and query with it.
const AgeTab ageTabs[] = {{"Grupare dupa lucrare/gestiune", AgeGrouping::LucrareGestiune},
                          {"Grupare dupa lucrare", AgeGrouping::Lucrare},
                          {"Grupare dupa gestiune", AgeGrouping::Gestiune},
                          {"Fara grupa", AgeGrouping::FaraGrupare},
                          {"Grupare dupa gestiunea contabila", AgeGrouping::GestiuneContabila}};

// Ties a receipt period tab's caption to its grouping, which decides both the columns and the
// query.
struct PeriodTab {
    const char* caption;
    ReceiptGrouping grouping;
};
// Entry i belongs to main tab i + 2, because the rotation and age tabs come first. Tab 4, for
// example, is entry 2, grouped by Grupa.
const PeriodTab periodTabs[] = {
    {"Stocuri grupate dupa an, luna si gestiune", ReceiptGrouping::Gestiune},
    {"Stocuri grupate dupa grupa de materii prime si semifabricate", ReceiptGrouping::GrupaSiMatPrime},
    {"Stocuri grupate dupa grupa", ReceiptGrouping::Grupa},
    {"Stocuri grupate dupa grupa de materii prime", ReceiptGrouping::GrupaMatPrime}};

// Builds the columns for both grids of a period tab: with the month for the upper one, by year
// alone for the lower. The grouping columns in between must match the fields that
// prepareReceiptPeriodView returns for the same grouping.
QVector<GridColumn> periodColumns(ReceiptGrouping g, bool withMonth)
{
    QVector<GridColumn> c;
    if (withMonth)
        c.push_back(GridColumn(QStringLiteral("LUNA"), QStringLiteral("Luna"), platform::ui::ValueKind::Integer, 50)
                        .count(QStringLiteral("#")));
    c.push_back(GridColumn(QStringLiteral("ANUL"), QStringLiteral("Anul"), platform::ui::ValueKind::Integer, 50));
    switch (g) {
    case ReceiptGrouping::Gestiune:
        c.push_back(textColumn("GESTIONAR", "Gestiune", 150));
        break;
    case ReceiptGrouping::GrupaSiMatPrime:
        c.push_back(textColumn("GRUPA", "Grupa", 150));
        c.push_back(textColumn("GRUPAMATPRIME", "Grupa materii prime", 150));
        break;
    case ReceiptGrouping::Grupa:
        c.push_back(textColumn("GRUPA", "Grupa", 150));
        break;
    case ReceiptGrouping::GrupaMatPrime:
        c.push_back(textColumn("GRUPAMATPRIME", "Grupa materii prime", 150));
        break;
    }
    // Only the value gets a total; the quantity is shown without one.
    c.push_back(numberColumn("STOC", "Stoc", ",0.00", false));
    c.push_back(numberColumn("VALSTOC", "Valoare stoc"));
    return c;
}

// Takes over the close button: adding it to the frame's layout makes it a child of the frame, so
// it is shown and hidden along with the legend.
QFrame* legendPanel(QWidget* parent, QPushButton* close)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QStringLiteral("legenda"));
    f->setFrameShape(QFrame::StyledPanel);
    auto* l = new QGridLayout(f);
    // each band by a month inside it
    const struct {
        // A sample age that falls inside the band, passed to the function that also colours the
        // grid rows. The legend therefore follows a changed colour by itself, but a changed band
        // limit needs a new text and perhaps a new sample.
        int months;
        const char* text;
    } rows[] = {{0, "Mai mic decat 1 luna"}, {1, "Intre 1 luna si 2 luni"}, {2, "Intre 2 luni si 4 luni"},
                {4, "Intre 4 luni si 6 luni"}, {6, "Intre 6 si 12 luni"}, {12, "Intre 1 an si 2 ani"}};
    int r = 0;
    for (const auto& row : rows) {
        auto* box = new QLabel(f);
        box->setFixedSize(24, 14);
        box->setStyleSheet(QStringLiteral("background:%1; border:1px solid gray")
                               .arg(QColor(QRgb(rotationRowColour(row.months))).name()));
        l->addWidget(box, r, 0);
        // r moves on only here, after the colour box and its text have both used the same row.
        l->addWidget(new QLabel(QString::fromLatin1(row.text), f), r++, 1);
    }
    for (const char* note : {"* vechime stoc (luni) - nr de luni de la data intrarii in gestiune si pana in prezent",
                             "* viteza de rotatie (zile) - nr de zile de la data intrarii in gestiune si pana la data primului consum",
                             "* fara miscare (zile) - nr de zile de la data ultimului consum si pana in prezent"})
        l->addWidget(new QLabel(QString::fromLatin1(note), f), r++, 0, 1, 2);
    // Six bands fill rows 0 to 5 and the three notes rows 6 to 8, so the button lands in row 9.
    // Since r is counted along, added bands or notes push it down.
    l->addWidget(close, r, 1, Qt::AlignRight);
    f->hide();
    return f;
}

} // namespace

// Builds all the tabs first and connects the signals last. wTr_ is a second transaction on the
// same database as the inherited rTr_; the grids read through rTr_, and wTr_ is handed to the age
// processing.
TForm618::TForm618(shell::Services& services)
    : StockReportWindow(services, "TForm618", QStringLiteral("Rapoarte stocuri")), wTr_(services.tg().dgest)
{
    const QString codIntern = itemAttributeCaption(1, "Cod intern/STAS");
    const QString calitate = itemAttributeCaption(2, "Calitate material");
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));

    gridRotatie = makeGrid(tabs, rotationColumns(codIntern, calitate));
    gridRotatie->setObjectName(QStringLiteral("gridRotatie"));
    // The colour is looked up from the row's current value when it is asked for, so it follows
    // each refill of the grid. A result of 0 means no colour, and the invalid QColor leaves the
    // row without one.
    new platform::ui::RowBackground(gridRotatie, [this](int row) {
        const unsigned c = rotationRowColour(gridRotatie->value(row, QStringLiteral("VECHIMELUNI")).toInt());
        return c ? QColor(QRgb(c)) : QColor();
    });
    // The file and section that saveLayout, from the context menu, and restoreLayout, in
    // showEvent, work with. It has to be set before either is used.
    gridRotatie->setLayoutFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                                   QStringLiteral("/situatiestoc.ini"),
                               QStringLiteral("TForm618"));
    gridRotatie->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(menuAction(gridRotatie, QStringLiteral("Salveaza configuratia ..."), "Salveazaconfiguratia1"),
            &QAction::triggered, gridRotatie, &platform::ui::Grid::saveLayout);
    tabs->addTab(gridRotatie, QStringLiteral("Viteza de rotatie a stocurilor"));

    auto* vechime = new QWidget(tabs);
    tabsVechime = new QTabWidget(vechime);
    tabsVechime->setObjectName(QStringLiteral("tabsVechime"));
    for (const AgeTab& t : ageTabs) {
        QVector<GridColumn> c;
        // The leading columns follow the grouping: LucrareGestiune gets both GESTIONAR and
        // LUCRARE, Lucrare and Gestiune one each, GestiuneContabila gets GESTCONT, and FaraGrupare
        // starts directly with GRUPA.
        if (t.grouping == AgeGrouping::LucrareGestiune || t.grouping == AgeGrouping::Gestiune)
            c.push_back(textColumn("GESTIONAR", "Gestiune /Depozit", 120));
        if (t.grouping == AgeGrouping::LucrareGestiune || t.grouping == AgeGrouping::Lucrare)
            c.push_back(textColumn("LUCRARE", "Lucrare", 120));
        if (t.grouping == AgeGrouping::GestiuneContabila)
            c.push_back(textColumn("GESTCONT", "Gestiunea contabila", 80));
        c += {textColumn("GRUPA", "Grupa"), textColumn("GRUPAMATPRIME", "Grupa materii prime/ Semifabricate"),
              textColumn("IDPROD", "Cod articol").count(QStringLiteral("#")), textColumn("DENUMIRE", "Denumire articol", 200),
              GridColumn(QStringLiteral("CODINTERN"), codIntern), GridColumn(QStringLiteral("CALITATEMATERIAL"), calitate),
              textColumn("UM", "U.M.", 50)};
        // The seven bands here must agree with the 7 that InterogStocuriVechimi passes to
        // prepareAgeView, or columns and fields no longer match.
        c += agePairColumns(sevenBandCaptions());
        gridsVechime.push_back(makeGrid(tabsVechime, c));
        tabsVechime->addTab(gridsVechime.back(), QString::fromLatin1(t.caption));
    }
    bPrelucrare = button(vechime, QStringLiteral("&Prelucrare stocuri"), "bPrelucrare");
    bExportVechime = button(vechime, QStringLiteral("Exp&ort in Excel"), "bExportVechime");
    bTiparesteVechime = button(vechime, QStringLiteral("Tipa&reste"), "bTiparesteVechime");
    progres = new QProgressBar(vechime);
    progres->setObjectName(QStringLiteral("progres"));
    progres->hide();
    auto* barVechime = new QHBoxLayout;
    barVechime->addWidget(bPrelucrare);
    barVechime->addWidget(progres, 1);
    barVechime->addStretch(1);
    barVechime->addWidget(bExportVechime);
    barVechime->addWidget(bTiparesteVechime);
    auto* lv = new QVBoxLayout(vechime);
    lv->addLayout(barVechime);
    lv->addWidget(tabsVechime, 1);
    tabs->addTab(vechime, QStringLiteral("Stocuri in functie de vechime"));

    // Adds one entry to gridsLuna and one to gridsAn for each tab, so both lists share the index
    // of periodTabs. The splitter puts the monthly grid above the yearly one.
    for (const PeriodTab& t : periodTabs) {
        auto* split = new QSplitter(Qt::Vertical, tabs);
        gridsLuna.push_back(makeGrid(split, periodColumns(t.grouping, true)));
        gridsAn.push_back(makeGrid(split, periodColumns(t.grouping, false)));
        tabs->addTab(split, QString::fromLatin1(t.caption));
    }

    cFaraTransferuri = new QCheckBox(QStringLiteral("Fara trans&feruri intre gestiuni"), this);
    cFaraTransferuri->setObjectName(QStringLiteral("cFaraTransferuri"));
    cFaraStocuriInitiale = new QCheckBox(QStringLiteral("Fara stocuri initi&ale"), this);
    cFaraStocuriInitiale->setObjectName(QStringLiteral("cFaraStocuriInitiale"));
    cStocPozitiv = new QCheckBox(QStringLiteral("Stoc po&zitiv"), this);
    cStocPozitiv->setObjectName(QStringLiteral("cStocPozitiv"));
    bLegenda = addButton(QStringLiteral("&Legenda"), "bLegenda");
    bExport = addButton(QStringLiteral("E&xport in Excel"), "bExport");
    bTipareste = addButton(QStringLiteral("&Tipareste"), "bTipareste");
    bExpandare = addButton(QStringLiteral("&Expandare"), "bExpandare");
    bCompactare = addButton(QStringLiteral("&Compactare"), "bCompactare");
    // Each box goes in at position 0 and pushes the earlier ones to the right, so from the left
    // they read cStocPozitiv, cFaraStocuriInitiale, cFaraTransferuri.
    for (QCheckBox* c : {cFaraTransferuri, cFaraStocuriInitiale, cStocPozitiv})
        bottom_->insertWidget(0, c);
    bInchideLegenda = button(this, QStringLiteral("I&nchide"), "bInchideLegenda");
    legenda = legendPanel(this, bInchideLegenda);

    layout_->addWidget(tabs, 1);
    layout_->addWidget(legenda);
    layout_->addLayout(bottom_);

    // Connected only now because adding the first tab to an empty QTabWidget already emits
    // currentChanged, which would start a query while the window is still being built.
    connect(tabs, &QTabWidget::currentChanged, this, &TForm618::InterogStocuri);
    connect(tabsVechime, &QTabWidget::currentChanged, this, &TForm618::InterogStocuriVechimi);
    // clicked comes from the user alone, so setting a box from code does not start a query; such
    // code has to call InterogStocuri itself.
    for (QCheckBox* c : {cFaraTransferuri, cFaraStocuriInitiale, cStocPozitiv})
        connect(c, &QCheckBox::clicked, this, &TForm618::InterogStocuri);
    connect(bPrelucrare, &QPushButton::clicked, this, &TForm618::PrelucrareStocuri);
    connect(bLegenda, &QPushButton::clicked, legenda, &QWidget::show);
    connect(bInchideLegenda, &QPushButton::clicked, legenda, &QWidget::hide);
    connect(bExpandare, &QPushButton::clicked, this, [this] { Expandare(true); });
    connect(bCompactare, &QPushButton::clicked, this, [this] { Expandare(false); });
    // The button lambdas keep their own copy, since this local is gone by the time a button is
    // pressed.
    const ExportSetup exportSetup{QStringLiteral("Rapoarte stocuri"), QStringLiteral("Rapoarte stocuri"),
                                  QStringLiteral("Rapoarte stocuri")};
    connect(bExport, &QPushButton::clicked, this, [this, exportSetup] {
        const int t = tabs->currentIndex();
        // Tab 1 is passed over because the age tab has its own export button. From tab 2 on, the
        // monthly grid is the one exported, so tab 2 gives gridsLuna[0] and tab 5 gives
        // gridsLuna[3].
        if (t == 0)
            exportGrid(*gridRotatie, exportSetup);
        else if (t >= 2)
            exportGrid(*gridsLuna[t - 2], exportSetup);
    });
    connect(bExportVechime, &QPushButton::clicked, this, [this, exportSetup] {
        if (tabsVechime->currentIndex() < 4)
            exportGrid(*gridsVechime[tabsVechime->currentIndex()], exportSetup);
    });
    // Chooses the grid as the export does; a period tab's caption becomes the title of its printed
    // list.
    connect(bTipareste, &QPushButton::clicked, this, [this] {
        const int t = tabs->currentIndex();
        if (t == 0)
            printGrid(*gridRotatie, QStringLiteral("Viteza de rotatie a stocurilor"));
        else if (t >= 2)
            printGrid(*gridsLuna[t - 2], tabs->tabText(t));
    });
    connect(bTiparesteVechime, &QPushButton::clicked, this, [this] {
        if (tabsVechime->currentIndex() < 4)
            printGrid(*gridsVechime[tabsVechime->currentIndex()], QStringLiteral("Rapoarte stocuri"));
    });
}

// Restores the saved column layout before the first rows arrive, then opens on the rotation tab.
void TForm618::showEvent(QShowEvent* e)
{
    StockReportWindow::showEvent(e);
    gridRotatie->restoreLayout();
    tabs->setCurrentIndex(0);
    // Needed even after setCurrentIndex(0), which emits nothing when tab 0 is already current, as
    // it is on the first showing.
    InterogStocuri();
}

// Refills only the current tab. The other tabs keep their earlier rows until they are chosen,
// which runs this again, so a changed check box reaches them then.
void TForm618::InterogStocuri()
{
    const int t = tabs->currentIndex();
    if (t == 0) {
        InterogVitezaRotatie();
    } else if (t == 1) {
        InterogStocuriVechimi();
    } else {
        const ReceiptGrouping g = periodTabs[t - 2].grouping;
        // Read once for both grids, so the months and the years below them are filtered alike. The
        // other two check boxes play no part in the period tabs.
        const bool positive = cStocPozitiv->isChecked();
        fill(gridsLuna[t - 2], [&](platform::db::Query& q) { prepareReceiptPeriodView(q, g, true, positive); });
        fill(gridsAn[t - 2], [&](platform::db::Query& q) { prepareReceiptPeriodView(q, g, false, positive); });
    }
}

void TForm618::InterogVitezaRotatie()
{
    // The values are given in the order of RotationFilter's members, so three adjacent bools can
    // be swapped without a compile error. The date is taken anew at each query, so a window left
    // open past midnight counts from the new day.
    const RotationFilter f{cStocPozitiv->isChecked(), cFaraTransferuri->isChecked(), cFaraStocuriInitiale->isChecked(),
                           QDate::currentDate()};
    fill(gridRotatie, [&](platform::db::Query& q) { prepareRotation(q, f); });
}

// Reads the age data without recomputing it. The check boxes are not passed on here; cStocPozitiv
// takes effect on this tab through PrelucrareStocuri.
void TForm618::InterogStocuriVechimi()
{
    const int t = tabsVechime->currentIndex();
    fill(gridsVechime[t], [&](platform::db::Query& q) {
        // t picks the grid and the grouping together, which holds because both lists were built
        // from ageTabs in the same order.
        prepareAgeView(q, QStringLiteral("STOCPEVECHIMI"), 7, ageTabs[t].grouping);
    });
}

// Starts the age processing for today's date and the current state of cStocPozitiv, recording it
// under the current user's name as held in the context.
void TForm618::PrelucrareStocuri()
{
    // The bar is full after eight calls of step, so this number has to follow the count of steps
    // PrelucrareStocPeVechimi reports. The lambda may capture by reference, as it runs before
    // runWithProgress returns.
    runWithProgress(progres, 8, [&](std::function<void()> step) {
        PrelucrareStocPeVechimi({s_.tg().dgest, wTr_, s_.messages(), s_.context().NumePrenumeUtilizator, step},
                                QDate::currentDate(), cStocPozitiv->isChecked());
    });
}

// Works on grids of other tabs as well as the one in view, so a tab opened later already shows the
// chosen state for the rows it holds at that moment.
void TForm618::Expandare(bool expand)
{
    QVector<platform::ui::Grid*> all = {gridRotatie};
    all += gridsVechime.mid(0, 4);
    all += gridsLuna;
    all += gridsAn;
    for (platform::ui::Grid* g : all) {
        if (expand)
            g->view()->expandAll();
        else
            g->view()->collapseAll();
    }
}

} // namespace stock
