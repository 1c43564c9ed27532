/*
 * Asks for an entry window and an issue window, each given by two dates, and fills one grid with
 * the stock movement between them. The constructor lays out the date fields, the cDoarIesiri check
 * box and the bPrelucrare button above the grid. Nothing is queried until bPrelucrare is clicked;
 * PrelucrareStocuri then checks the dates, packs them into a TwoWindows and passes that on to
 * prepareInOutPeriod.
 */
#include "stock/ui/in_out_period_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "stock/stock_report_lots.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

TForm791::TForm791(shell::Services& services)
    : StockReportWindow(services, "TForm791", QStringLiteral("Situatia stocurilor raportat la o perioada"))
{
    eIntrariDe = dateField("eIntrariDe");
    eIntrariPana = dateField("eIntrariPana");
    eIesiriDe = dateField("eIesiriDe");
    eIesiriPana = dateField("eIesiriPana");
    cDoarIesiri = new QCheckBox(QStringLiteral("Doar iesiri"), this);
    cDoarIesiri->setObjectName(QStringLiteral("cDoarIesiri"));
    bPrelucrare = new QPushButton(QStringLiteral("&Prelucrare stocuri"), this);
    bPrelucrare->setObjectName(QStringLiteral("bPrelucrare"));
    // In a QDialog, Enter pressed in a line edit can trigger an auto-default button; turning this
    // off keeps Enter in a date field from starting the query.
    bPrelucrare->setAutoDefault(false);
    bExport = addButton(QStringLiteral("E&xport in Excel"), "bExport");
    grid = makeGrid(this, {textColumn("DENCONT", "Gestiunea contabila").count(QStringLiteral("#")),
                           textColumn("GESTIONAR", "Gestionar", 120), textColumn("IDPROD", "Cod articol"),
                           textColumn("DENUMIRE", "Denumire", 200), textColumn("UM", "U.M.", 50),
                           numberColumn("PRETUNITAR", "Pret unitar", ",0.00", false), numberColumn("STOCINITIAL", "Stoc initial"),
                           numberColumn("INTRARI", "Intrari"), numberColumn("IESIRI", "Iesiri"), numberColumn("STOC", "Stoc"),
                           numberColumn("VALSTOCINITIAL", "Valoare stoc initial"), numberColumn("VALINTRARI", "Valoare intrari"),
                           numberColumn("VALIESIRI", "Valoare iesiri"), numberColumn("VALRAM", "Valoare stoc"),
                           dateColumn("DATA", "Data intrarii"), textColumn("SOLICITANT", "Solicitant"),
                           textColumn("LUCRARE", "Lucrare")});
    grid->setObjectName(QStringLiteral("grid"));

    auto* top = new QGridLayout;
    const struct {
        const char* caption;
        QLineEdit* field;
    } dates[] = {{"Intrari de la data", eIntrariDe}, {"Intrari pina la data", eIntrariPana},
                 {"Iesiri de la data", eIesiriDe}, {"Iesiri pina la data", eIesiriPana}};
    int c = 0;
    for (const auto& d : dates) {
        // Caption and field share a column, because c advances only after the field is placed. The
        // four dates take columns 0 to 3, the check box 4 and the button 5.
        top->addWidget(new QLabel(QString::fromLatin1(d.caption), this), 0, c);
        top->addWidget(d.field, 1, c++);
    }
    top->addWidget(cDoarIesiri, 1, c++);
    top->addWidget(bPrelucrare, 1, c++);
    // Here c is 6, the first column without a widget, so it takes the spare width and the fields
    // stay together on the left.
    top->setColumnStretch(c, 1);
    layout_->addLayout(top);
    layout_->addWidget(grid, 1);
    layout_->addLayout(bottom_);

    connect(bPrelucrare, &QPushButton::clicked, this, &TForm791::PrelucrareStocuri);
    connect(bExport, &QPushButton::clicked, this, [this] {
        exportGrid(*grid, {QStringLiteral("Situatia stocurilor"), QStringLiteral("Situatia stocurilor"),
                           QStringLiteral("Centralizator pozitii")});
    });
}

// Stops at the first required date that is absent, shows that field's message and returns before
// fill, so the grid is not refilled. The dates are not compared with each other here.
void TForm791::PrelucrareStocuri()
{
    const bool issuesOnly = cDoarIesiri->isChecked();
    // The array order is the order in which messages appear. With cDoarIesiri ticked the start of
    // the entry window may be left empty; the other three dates are required in both modes.
    const struct {
        QLineEdit* field;
        const char* missing;
        bool needed;
    } checks[] = {{eIntrariDe, "Introduceti data minima de la intrari !!!", !issuesOnly},
                  {eIntrariPana, "Introduceti data maxima de la intrari !!!", true},
                  {eIesiriDe, "Introduceti data minima de la iesiri !!!", true},
                  {eIesiriPana, "Introduceti data maxima de la iesiri !!!", true}};
    for (const auto& c : checks)
        if (c.needed && !dateOf(c.field)) {
            s_.messages().eroare(QStringLiteral("Rapoarte stocuri"), QString::fromLatin1(c.missing));
            return;
        }
    // value_or yields a null QDate for an empty entry start, which can happen only with issuesOnly
    // set. The three plain dereferences rely on the loop above having returned when one of those
    // dates is absent.
    const TwoWindows w{dateOf(eIntrariDe).value_or(QDate()), *dateOf(eIntrariPana), *dateOf(eIesiriDe), *dateOf(eIesiriPana)};
    // The lambda refers to the locals w and issuesOnly, so it is valid only while this method
    // runs.
    fill(grid, [&](platform::db::Query& q) { prepareInOutPeriod(q, w, issuesOnly); });
}

} // namespace stock
