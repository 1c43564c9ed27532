/*
 * Provides the common body of the windows that compare stock with a set level: a filter bar, an
 * item grid coloured by shortfall, and print and export buttons. A derived window supplies its
 * name, its caption and a prepare function, which is kept in prepare_. Typing in the filter,
 * clicking the check box or clicking bActualizare leads to InterogareStocParam, which gathers the
 * controls into a LevelStockFilter and lets prepare_ build the query.
 */
#include "stock/ui/level_stock_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/row_background.h"
#include "stock/stock_row_colours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;

// The constructor is protected, so the class serves only as a base. prepare is a plain function
// pointer, which means a derived window can pass a free function or a lambda without captures, and
// it must not be null because InterogareStocParam calls it unchecked.
LevelStockWindow::LevelStockWindow(shell::Services& services, const char* name, const QString& caption,
                                   void (*prepare)(platform::db::Query&, const LevelStockFilter&))
    : StockReportWindow(services, name, caption), prepare_(prepare)
{
    eFiltru = new QLineEdit(this);
    eFiltru->setObjectName(QStringLiteral("eFiltru"));
    eFiltru->setPlaceholderText(QStringLiteral("Filtru..."));
    cCautaDupa = new QComboBox(this);
    cCautaDupa->setObjectName(QStringLiteral("cCautaDupa"));
    cCautaDupa->setPlaceholderText(QStringLiteral("Cauta dupa..."));
    // The positions are used as codes: InterogareStocParam reads index 1 as a search by item code,
    // so reordering these entries would swap the meaning of the search.
    cCautaDupa->addItems({QStringLiteral("Denumire articol"), QStringLiteral("Cod articol")});
    // Selects the item name explicitly, so a search field is chosen from the start instead of the
    // placeholder being shown.
    cCautaDupa->setCurrentIndex(0);
    cNumaiDeAchizitionat = new QCheckBox(QStringLiteral("Numai de achizitionat/fabricat"), this);
    cNumaiDeAchizitionat->setObjectName(QStringLiteral("cNumaiDeAchizitionat"));
    bActualizare = new QPushButton(QStringLiteral("&Actualizare"), this);
    bActualizare->setObjectName(QStringLiteral("bActualizare"));
    bActualizare->setAutoDefault(false);
    bTipareste = addButton(QStringLiteral("&Tipareste"), "bTipareste");
    bExport = addButton(QStringLiteral("E&xport in Excel"), "bExport");

    // Shared format for the quantity columns, with at most two decimals; STOCMAXIM is declared
    // separately with an empty format.
    const auto qty = [](const char* f, const char* c) { return numberColumn(f, c, ",0.##", false); };
    grid = makeGrid(this, {textColumn("IDPROD", "Cod articol").count(QStringLiteral("#")),
                           textColumn("DENUMIRE", "Denumire articol", 200),
                           GridColumn(QStringLiteral("CODINTERN"), itemAttributeCaption(1, "Cod intern /Stas /Cod desen")),
                           GridColumn(QStringLiteral("CALITATEMATERIAL"), itemAttributeCaption(2, "Calitate material")),
                           textColumn("UM", "UM", 50),
                           GridColumn(QStringLiteral("MARCAT"), QStringLiteral("Marcat"), platform::ui::ValueKind::Boolean, 50),
                           GridColumn(QStringLiteral("DURATAAPROVIZ"), QStringLiteral("Durata de aprovizionare (zile)"),
                                      platform::ui::ValueKind::Integer),
                           qty("RAMASCUREZERVARE", "Stoc cu rezervari"),
                           qty("RAMASFARAREZERVARE", "Stoc fara rezervari"),
                           qty("REZERVAT", "Stoc rezervat"),
                           qty("INACHIZITIE", "Articole in curs de achizitie"),
                           qty("INPRODUCTIE", "Articole in curs de productie"),
                           qty("STOCMINIMVAL", "Stoc minim stabilit"),
                           qty("STOCSIGURANTA", "Stoc siguranta"),
                           numberColumn("STOCMAXIM", "Stoc maxim", "", false),
                           qty("STOCMINIMCUREZERV", "De achiztionat / fabricat cu rezervari"),
                           qty("STOCMINIMFARAREZERV", "De achiztionat / fabricat fara rezervari"),
                           textColumn("GRUPA", "Grupa principala"),
                           textColumn("GRUPAMATPRIME", "Grupa secundara"),
                           textColumn("OBSERVATII", "Producator")});
    grid->setObjectName(QStringLiteral("grid"));
    // Colours a row from its two proposal columns, with and without reservations. The fields are
    // looked up by name, so these names must stay the same as in the column list above.
    new platform::ui::RowBackground(grid, [this](int row) {
        const unsigned c = shortfallRowColour(grid->value(row, QStringLiteral("STOCMINIMCUREZERV")),
                                              grid->value(row, QStringLiteral("STOCMINIMFARAREZERV")));
        // Zero stands for no colour and becomes an invalid QColor; any other value is read as an
        // RGB number.
        return c ? QColor(QRgb(c)) : QColor();
    });

    auto* top = new QHBoxLayout;
    top->addWidget(eFiltru, 1);
    top->addWidget(cCautaDupa);
    top->addWidget(cNumaiDeAchizitionat);
    top->addWidget(bActualizare);
    layout_->addLayout(top);
    layout_->addWidget(grid, 1);
    layout_->addLayout(bottom_);

    connect(bActualizare, &QPushButton::clicked, this, &LevelStockWindow::InterogareStocParam);
    // clicked fires on user action only, so setting the box from code would not start a query.
    connect(cNumaiDeAchizitionat, &QCheckBox::clicked, this, &LevelStockWindow::InterogareStocParam);
    // textChanged fires at each edit, so typing three letters one by one runs the query three
    // times. Choosing another entry in cCautaDupa has no connection here and counts from the next
    // run.
    connect(eFiltru, &QLineEdit::textChanged, this, &LevelStockWindow::InterogareStocParam);
}

// Takes a snapshot of the controls at the time of the call. With the box ticked, the second entry
// chosen and "12" typed, the filter is {true, true, "12"}. An empty text is passed on as it is,
// and so is any surrounding space. The lambda uses the local f by reference, so it must not be
// kept after this method ends.
void LevelStockWindow::InterogareStocParam()
{
    const LevelStockFilter f{cNumaiDeAchizitionat->isChecked(), cCautaDupa->currentIndex() == 1, eFiltru->text()};
    fill(grid, [&](platform::db::Query& q) { prepare_(q, f); });
}

} // namespace stock
