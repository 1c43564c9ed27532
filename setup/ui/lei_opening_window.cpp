/*
 * Lets the user edit the opening balances and previous turnovers of the working month's accounts
 * in a grid and save them in one go. Showing the window loads the rows and notes the account ids
 * that were listed. Adding and deleting change just the grid; Save collects its rows, has them
 * checked and passes them on together with the noted ids. The month suffix from the context
 * selects the tables both for loading and for saving.
 */
#include "setup/ui/lei_opening_window.h"
#include "setup/lei_opening.h"
#include "setup/month_charts.h"
#include "setup/ui/grid_rows.h"
#include "setup/ui/named_control.h"
#include "setup/ui/register_grid.h"
#include "setup/ui/opening_columns.h"
#include "setup/ui/typed_box.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace setup {

namespace {

const QString kTitlu = QStringLiteral("Initializare solduri initiale si rulaje precedente in planul de conturi");
// The order is a contract: opening debit, opening credit, previous debit, previous credit. The
// captions in columns() and the fields filled in randuri() follow it by position.
const QStringList kSume{QStringLiteral("SOLDID"), QStringLiteral("SOLDIC"), QStringLiteral("RULAJPD"), QStringLiteral("RULAJPC")};

QVector<platform::ui::GridColumn> columns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    QVector<GridColumn> c{
        GridColumn(QStringLiteral("IDCONT"), QStringLiteral("Id"), ValueKind::Integer, 50).hidden(false),
        GridColumn(QStringLiteral("SIMBOL"), QStringLiteral("Simbol cont"), ValueKind::Text, 100).count(QStringLiteral("#")).editableInPlace(),
        GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire cont"), ValueKind::Text, 260),
    };
    c << openingAmountColumns(kSume, {QStringLiteral("Sold initial debitor"), QStringLiteral("Sold initial creditor"),
                                      QStringLiteral("Rulaj precedent debitor"), QStringLiteral("Rulaj precedent creditor")});
    return c;
}

} // namespace

TForm439::TForm439(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm439"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    adauga = named<QPushButton>(this, nullptr, "&Adauga");
    sterge = named<QPushButton>(this, nullptr, "S&terge");
    auto* sus = new QHBoxLayout;
    sus->addWidget(adauga);
    sus->addWidget(sterge);
    sus->addStretch();
    lav = registerGrid(this, "lav", columns());
    // Ties the typed SIMBOL to IDCONT and DENUMIRE in the same row, with the working month's chart
    // as the place to look the symbol up. SalveazaClick depends on IDCONT, so the column names
    // here must match those in columns().
    attachAccountColumn(lav, QStringLiteral("SIMBOL"), QStringLiteral("IDCONT"), s_, rTrans_,
                        {{ChartOf::WorkingMonth, AccountKind::Final, SymbolMatch::Exact},
                         {QStringLiteral("Note contabile"), QStringLiteral("Contul introdus nu exista in baza de date !!!")},
                         {QStringLiteral("Note contabile"), QStringLiteral("Contul introdus nu este analitic !!!")}},
                        QStringLiteral("DENUMIRE"));
    salveaza = named<QPushButton>(this, nullptr, "&Salveaza");
    iesire = named<QPushButton>(this, nullptr, "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(salveaza);
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(lav, 1);
    lay->addLayout(jos);
    resize(1000, 560);

    connect(adauga, &QPushButton::clicked, this, &TForm439::AdaugaClick);
    connect(sterge, &QPushButton::clicked, this, &TForm439::StergeClick);
    connect(salveaza, &QPushButton::clicked, this, &TForm439::SalveazaClick);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

void TForm439::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    InterogarePlanCont();
}

void TForm439::InterogarePlanCont()
{
    // The early return leaves the lambda, not the method, so the list of ids below is rebuilt in
    // that case too, from the rows the grid then holds.
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        // a month listed before its tables exist lists nothing
        if (!monthChartExists(s_.tg().dgest, rTrans_, s_.context().sufixLuna()))
            return;
        platform::db::Query q(rTrans_);
        openLeiOpening(q, s_.context().sufixLuna());
        lav->fill(q);
    });
    // A snapshot of the accounts as loaded, which later adding and deleting do not touch. If 11
    // and 12 were listed, 12 is removed and 15 added, the save receives rows 11 and 15 beside the
    // list 11, 12, and so can tell that 12 is gone.
    listate_.clear();
    for (int r = 0; r < lav->data().rowCount(); ++r)
        listate_ << lav->value(r, QStringLiteral("IDCONT")).toInt();
}

void TForm439::AdaugaClick()
{
    platform::ui::GridData& d = lav->data();
    const int r = d.appendRow();
    // Id 0 marks a row with no account yet, and the amounts start as real zeros instead of empty
    // cells.
    d.setValue(r, d.columnIndex(QStringLiteral("IDCONT")), 0);
    for (const QString& s : kSume)
        d.setValue(r, d.columnIndex(s), 0.0);
    lav->refresh();
    lav->positionOnRow(r);
    // The cell is looked up after the refresh, when the view knows the new row. Data row and
    // displayed row can differ, hence the conversion before editing starts.
    const QModelIndex cell = lav->model().indexOfDataRow(r, d.columnIndex(QStringLiteral("SIMBOL")));
    lav->view()->setCurrentIndex(cell);
    lav->view()->setFocus();
    lav->view()->edit(cell);
}

void TForm439::StergeClick()
{
    // The rows leave the grid alone; nothing is written until SalveazaClick, and closing without
    // saving drops the change.
    removeSelectedRows(lav);
}

// Walks the grid's data, not the displayed order. A row just added and left untouched comes out as
// id 0, an empty symbol and four zeros, so checkLeiOpening gets to see it as well.
QVector<LeiOpeningRow> TForm439::randuri() const
{
    QVector<LeiOpeningRow> out;
    for (int r = 0; r < lav->data().rowCount(); ++r) {
        const auto v = [&](const QString& f) { return lav->value(r, f); };
        out << LeiOpeningRow{v(QStringLiteral("IDCONT")).toInt(), v(QStringLiteral("SIMBOL")).toString().trimmed(),
                             v(kSume.at(0)).toDouble(), v(kSume.at(1)).toDouble(), v(kSume.at(2)).toDouble(),
                             v(kSume.at(3)).toDouble()};
    }
    return out;
}

void TForm439::SalveazaClick()
{
    const QVector<LeiOpeningRow> rows = randuri();
    const QString refusal = checkLeiOpening(rows);
    if (!refusal.isEmpty()) {
        s_.messages().eroare(QStringLiteral("Initializare rulaje si solduri"), refusal);
        return;
    }
    // Closes on success; after a failed save the window stays open with the typed amounts.
    if (saveLeiOpening(wTrans_, s_.messages(), s_.context().sufixLuna(), rows, listate_))
        close();
}

} // namespace setup
