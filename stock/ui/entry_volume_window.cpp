/*
 * Reports the volume of stock entries between two dates, with optional details chosen by check
 * boxes and an optional list of item codes. Showing the window sets the dates to the whole current
 * year and runs the query; after that it runs only from the refresh button or the code panel's
 * apply button. Each run collects the controls into one EntryVolumeFilter, matches the visible
 * columns to the ticked options and then fills the grid. Printing and export work on that same
 * grid.
 */
#include "stock/ui/entry_volume_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "stock/stock_report_lots.h"
#include "stock/ui/stock_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace stock {

namespace {

// Converts both texts as Latin-1, so a caption with letters outside that set, such as ă or ș,
// would come out garbled if passed through here.
QCheckBox* option(QWidget* parent, const char* caption, const char* name)
{
    auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

} // namespace

TForm828::TForm828(shell::Services& services)
    : StockReportWindow(services, "TForm828", QStringLiteral("Volum achizitii/productie perioada selectata"))
{
    eDeLaData = dateField("eDeLaData");
    ePinaLaData = dateField("ePinaLaData");
    cOptiunePreturi = new QComboBox(this);
    cOptiunePreturi->setObjectName(QStringLiteral("cOptiunePreturi"));
    cOptiunePreturi->addItems({QStringLiteral("Receptii"), QStringLiteral("Achizitii")});
    // the approved purchase needs are not built yet
    if (auto* m = qobject_cast<QStandardItemModel*>(cOptiunePreturi->model()))
        m->item(1)->setEnabled(false);
    // None of these boxes is connected to a slot: ticking one changes neither the rows nor the
    // columns until the next query.
    cFurnizor = option(this, "Furnizor", "cFurnizor");
    cLucrare = option(this, "Lucrare / Obiectiv", "cLucrare");
    cPretUnitar = option(this, "Pret unitar", "cPretUnitar");
    cData = option(this, "Data achizitiei/productiei", "cData");
    cTipDocument = option(this, "Tip document", "cTipDocument");
    bActualizare = button(this, QStringLiteral("&Actualizare"), "bActualizare");
    bFiltruCod = button(this, QStringLiteral("&Filtru dupa cod articol"), "bFiltruCod");
    bTipareste = addButton(QStringLiteral("&Tipareste"), "bTipareste");
    bExport = addButton(QStringLiteral("E&xport in Excel"), "bExport");

    // The code panel sits to the right of the grid and starts hidden. Its text box is read on
    // every query, whether the panel is open or not.
    panouCoduri = new QFrame(this);
    panouCoduri->setObjectName(QStringLiteral("panouCoduri"));
    panouCoduri->setFrameShape(QFrame::StyledPanel);
    eCoduri = new QPlainTextEdit(panouCoduri);
    eCoduri->setObjectName(QStringLiteral("eCoduri"));
    bAplica = button(panouCoduri, QStringLiteral("A&plica"), "bAplica");
    bIesirePanou = button(panouCoduri, QStringLiteral("I&esire"), "bIesirePanou");
    auto* lp = new QVBoxLayout(panouCoduri);
    lp->addWidget(eCoduri, 1);
    lp->addWidget(bAplica);
    lp->addWidget(bIesirePanou);
    panouCoduri->setFixedWidth(200);
    panouCoduri->hide();

    // InterogareIntrariStoc looks up FURNIZORI, LUCRARE, DATA and TIPDOCSIR by these field names
    // to show or hide them, so a renamed field must be changed there too. The order of the columns
    // is free.
    grid = makeGrid(this, {dateColumn("DATA", "Data intrarii"), textColumn("IDPROD", "Cod articol").count(QStringLiteral("#")),
                           textColumn("DENUMIRE", "Denumire articol", 200), textColumn("UM", "U.M.", 50),
                           platform::ui::GridColumn(QStringLiteral("NRINTRARI"), QStringLiteral("Nr. intrari"),
                                                    platform::ui::ValueKind::Integer, 60),
                           numberColumn("CANT", "Cantitate", ",0.####", false),
                           numberColumn("PRETMEDIU", "Pret mediu /unitar (RON)", ",0.####", false),
                           numberColumn("PRETMEDIUVAL", "Pret mediu /unitar (valuta)", ",0.####", false),
                           numberColumn("VALOARE", "Valoare achizitii /productie (RON)"),
                           numberColumn("VALINVALUTA", "Valoare achizitii /productie (Valuta)"),
                           textColumn("FURNIZORI", "Furnizori", 150), textColumn("LUCRARE", "Lucrare / Obiectiv", 150),
                           textColumn("TIPDOCSIR", "Tip document")});
    grid->setObjectName(QStringLiteral("grid"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("De la data"), this));
    top->addWidget(eDeLaData);
    top->addWidget(new QLabel(QStringLiteral("Pina la data"), this));
    top->addWidget(ePinaLaData);
    top->addWidget(new QLabel(QStringLiteral("Optiune preturi"), this));
    top->addWidget(cOptiunePreturi);
    top->addWidget(bActualizare);
    top->addWidget(bFiltruCod);
    top->addStretch(1);
    auto* choices = new QHBoxLayout;
    for (QCheckBox* c : {cFurnizor, cLucrare, cPretUnitar, cData, cTipDocument})
        choices->addWidget(c);
    choices->addStretch(1);
    // Only the grid has a stretch factor, so it takes the full width while the panel is hidden and
    // gives up the panel's fixed 200 pixels when it opens.
    auto* middle = new QHBoxLayout;
    middle->addWidget(grid, 1);
    middle->addWidget(panouCoduri);
    layout_->addLayout(top);
    layout_->addLayout(choices);
    layout_->addLayout(middle, 1);
    layout_->addLayout(bottom_);

    // Both buttons run the same full query, so applying the codes also picks up changed dates and
    // options, and refreshing also picks up changed codes.
    connect(bActualizare, &QPushButton::clicked, this, &TForm828::InterogareIntrariStoc);
    connect(bAplica, &QPushButton::clicked, this, &TForm828::InterogareIntrariStoc);
    connect(bFiltruCod, &QPushButton::clicked, panouCoduri, &QWidget::show);
    // Closing the panel keeps its text, so the codes still count in the next query. To drop the
    // code filter, the box has to be emptied.
    connect(bIesirePanou, &QPushButton::clicked, panouCoduri, &QWidget::hide);
    connect(bTipareste, &QPushButton::clicked, this,
            [this] { printGrid(*grid, QStringLiteral("Volum achizitii/productie perioada selectata")); });
    connect(bExport, &QPushButton::clicked, this, [this] {
        exportGrid(*grid, {QStringLiteral("Volum achizitii/productie perioada selectata"),
                           QStringLiteral("Volum achizitii/productie perioada selectata"), QStringLiteral("Oferta"),
                           ExportFailure::Text2});
    });
}

// Each show event puts the dates back to the full current year, replacing what the user typed: a
// year of 2024 gives 01.01.2024 and 31.12.2024. The fields must be set before the query, which
// stops with an error message when either one is empty.
void TForm828::showEvent(QShowEvent* e)
{
    StockReportWindow::showEvent(e);
    const int year = s_.context().AnulCurent.toInt();
    eDeLaData->setText(QDate(year, 1, 1).toString(QStringLiteral("dd.MM.yyyy")));
    ePinaLaData->setText(QDate(year, 12, 31).toString(QStringLiteral("dd.MM.yyyy")));
    InterogareIntrariStoc();
}

void TForm828::InterogareIntrariStoc()
{
    // Both date checks come before any change to the grid, so a missing date leaves the previous
    // rows and columns as they were.
    if (eDeLaData->text().trimmed().isEmpty()) {
        s_.messages().eroare(QStringLiteral("Korvane"), QStringLiteral("Introduceti data initiala "));
        return;
    }
    if (ePinaLaData->text().trimmed().isEmpty()) {
        s_.messages().eroare(QStringLiteral("Korvane"), QStringLiteral("Introduceti data finala "));
        return;
    }
    EntryVolumeFilter f;
    // Where dateOf yields no value, the filter gets a null date and the query is still prepared.
    f.from = dateOf(eDeLaData).value_or(QDate());
    f.to = dateOf(ePinaLaData).value_or(QDate());
    f.supplier = cFurnizor->isChecked();
    f.works = cLucrare->isChecked();
    f.unitPrice = cPretUnitar->isChecked();
    f.date = cData->isChecked();
    f.documentKind = cTipDocument->isChecked();
    // Expects one code per line and passes the lines on untrimmed. Empty lines are kept as empty
    // entries: "A1", "B2" and a final line break give three entries, the last one empty, and an
    // empty box gives one empty entry rather than an empty list.
    f.itemCodes = eCoduri->toPlainText().split(u'\n');
    const auto& cols = grid->data().columns();
    // Shows the supplier, works, date and document kind columns only while their option is ticked.
    // The unit price option has no column to switch here; it acts only through the filter.
    for (int c = 0; c < cols.size(); ++c) {
        const QString& field = cols[c].field;
        if (field == QLatin1String("FURNIZORI"))
            grid->setColumnVisible(c, f.supplier);
        else if (field == QLatin1String("LUCRARE"))
            grid->setColumnVisible(c, f.works);
        else if (field == QLatin1String("DATA"))
            grid->setColumnVisible(c, f.date);
        else if (field == QLatin1String("TIPDOCSIR"))
            grid->setColumnVisible(c, f.documentKind);
    }
    fill(grid, [&](platform::db::Query& q) { prepareEntryVolume(q, f); });
}

} // namespace stock
