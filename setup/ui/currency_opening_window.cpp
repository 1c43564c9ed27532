/*
 * Edits the working year's opening balances and previous turnovers in foreign currency, per
 * account or per account and partner. The base window loads the grid when shown; the picker, the
 * partner choice and the delete then change only the grid's rows. SalveazaClick collects those
 * rows, has them checked and passes them to saveCurrencyOpening with the prefix they were loaded
 * under. The table kind given at construction decides the columns, the picker code and the fields
 * read back. TForm58 adds reloading while the prefix is typed, TForm814 the partner button and the
 * currency drop-down.
 */
#include "setup/ui/currency_opening_window.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/choice_delegate.h"
#include "setup/ui/lookup_box.h"
#include "setup/ui/grid_rows.h"
#include "setup/ui/named_control.h"
#include "setup/ui/register_grid.h"
#include "setup/ui/opening_columns.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace setup {

namespace {

const QString kTitluSalvare = QStringLiteral("Initializare rulaje si solduri");
// The order is fixed: columns() pairs these fields with its captions by position, and randuri()
// reads them by index, so at(0) goes to soldId and at(3) to rulajPc.
const QStringList kSume{QStringLiteral("SIDEBITORVAL"), QStringLiteral("SICREDITORVAL"), QStringLiteral("RPDEBITORVAL"),
                        QStringLiteral("RPCREDITORVAL")};

QVector<platform::ui::GridColumn> columns(CurrencyBalances table)
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    const bool part = table == CurrencyBalances::PerPartner;
    QVector<GridColumn> c{
        GridColumn(QStringLiteral("IDCONT"), QStringLiteral("Id"), ValueKind::Integer, 50).hidden(false),
        GridColumn(QStringLiteral("SIMBOL"), QStringLiteral("Simbol cont"), ValueKind::Text, 90).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire cont"), ValueKind::Text, 200),
        GridColumn(QStringLiteral("TIP"), QStringLiteral("Tip"), ValueKind::Text, 80),
        GridColumn(QStringLiteral("PARINTE"), QStringLiteral("Parinte"), ValueKind::Text, 60),
        GridColumn(QStringLiteral("MONEDA"), QStringLiteral("Simbol Moneda"), ValueKind::Text, 90),
    };
    // Indexes 2 and 5 are DENUMIRE and MONEDA in the list above, and a column inserted before them
    // would shift both. The currency is typed in place here because a new partner row doesn't take
    // it from the account.
    if (part) {
        c[2].hidden();
        c[5].editableInPlace();
    }
    const QStringList captions{QStringLiteral("Sold initial debitor valuta"), QStringLiteral("Sold initial creditor valuta"),
                               QStringLiteral("Rulaj precedent debitor valuta"),
                               QStringLiteral("Rulaj precedent creditor valuta")};
    c << openingAmountColumns(kSume, captions);
    // These two fields exist only in the partner grid, so adaugaCont and randuri touch them only
    // for that table.
    if (part)
        c << GridColumn(QStringLiteral("PARTENER"), QStringLiteral("Partener"), ValueKind::Text, 180)
          << GridColumn(QStringLiteral("IDPARTENER"), QStringLiteral("Id partener"), ValueKind::Integer, 50).hidden(false);
    return c;
}

} // namespace

CurrencyOpeningWindow::CurrencyOpeningWindow(shell::Services& services, CurrencyBalances table, const QString& name,
                                             const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), table_(table), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(name);
    setWindowTitle(title);
    platform::ui::closeOnEscape(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    adauga = named<QPushButton>(this, nullptr, "&Adauga");
    sterge = named<QPushButton>(this, nullptr, "S&terge");
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Cont ..."), this));
    sus->addWidget(Edit1, 1);
    sus->addWidget(adauga);
    sus->addWidget(sterge);
    lav = registerGrid(this, "lav", columns(table));
    salveaza = named<QPushButton>(this, nullptr, "&Salveaza");
    iesire = named<QPushButton>(this, nullptr, "&Iesire");
    butoane_ = new QHBoxLayout;
    butoane_->addStretch();
    butoane_->addWidget(salveaza);
    butoane_->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(lav, 1);
    lay->addLayout(butoane_);
    resize(1100, 560);

    // Edit1 is not connected here; TForm58 does that in its own constructor.
    connect(adauga, &QPushButton::clicked, this, &CurrencyOpeningWindow::AdaugaClick);
    connect(sterge, &QPushButton::clicked, this, &CurrencyOpeningWindow::StergeClick);
    connect(salveaza, &QPushButton::clicked, this, &CurrencyOpeningWindow::SalveazaClick);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

void CurrencyOpeningWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    InterogarePlanCont();
}

void CurrencyOpeningWindow::InterogarePlanCont()
{
    // The prefix is kept as it was at loading, since the save needs the one that belongs to these
    // rows. In TForm814 typing does not reload: rows loaded under 40 are still saved with 40 when
    // the box already reads 41.
    prefixIncarcat_ = Edit1->text().trimmed();
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        openCurrencyOpening(q, table_, s_.context().AnulCurent.toInt(), prefixIncarcat_);
        lav->fill(q);
    });
}

// Only asks for an account, with a code that depends on the table; the row itself is added in
// adaugaCont once an account has been chosen.
void CurrencyOpeningWindow::AdaugaClick()
{
    alegeCont(s_, table_ == CurrencyBalances::PerAccount ? 207 : 259);
}

// Appends the account to the grid only, and the database is not touched until SalveazaClick. The
// same account can be added more than once, and checkCurrencyOpening receives all the rows at
// saving.
void CurrencyOpeningWindow::adaugaCont(const ContAles& c)
{
    platform::ui::GridData& d = lav->data();
    const int r = d.appendRow();
    const auto set = [&](const QString& field, const QVariant& v) { d.setValue(r, d.columnIndex(field), v); };
    set(QStringLiteral("IDCONT"), c.id);
    set(QStringLiteral("SIMBOL"), c.simbolStocat);
    set(QStringLiteral("DENUMIRE"), c.denumire);
    set(QStringLiteral("TIP"), c.tip);
    set(QStringLiteral("PARINTE"), c.felCont);
    // The amounts start as numeric zeros, so a new row has no empty amount cells.
    for (const QString& s : kSume)
        set(s, 0.0);
    // Per account the currency comes with the account. Per partner it stays unset for the
    // drop-down, and partner id 0 with an empty name stands until seteazaPartener fills them.
    if (table_ == CurrencyBalances::PerAccount) {
        set(QStringLiteral("MONEDA"), c.simbolMoneda);
    } else {
        set(QStringLiteral("IDPARTENER"), 0);
        set(QStringLiteral("PARTENER"), QString());
    }
    lav->refresh();
    // Moves to the new row after the refresh has shown it, so a partner chosen next goes into this
    // row.
    lav->positionOnRow(r);
}

void CurrencyOpeningWindow::StergeClick()
{
    removeSelectedRows(lav);
}

// Reads the grid back row by row, in grid order, for the check and the save. For PerAccount the
// partner fields are left at their defaults. The amounts are passed on as the grid holds them,
// while ids and texts are converted.
QVector<CurrencyOpeningRow> CurrencyOpeningWindow::randuri() const
{
    QVector<CurrencyOpeningRow> out;
    const platform::ui::GridData& d = lav->data();
    const auto v = [&](int r, const QString& f) { return d.value(r, d.columnIndex(f)); };
    for (int r = 0; r < d.rowCount(); ++r) {
        CurrencyOpeningRow row;
        row.idCont = v(r, QStringLiteral("IDCONT")).toInt();
        row.simbol = v(r, QStringLiteral("SIMBOL")).toString().trimmed();
        if (table_ == CurrencyBalances::PerPartner) {
            row.idPartener = v(r, QStringLiteral("IDPARTENER")).toInt();
            row.partener = v(r, QStringLiteral("PARTENER")).toString().trimmed();
        }
        row.soldId = v(r, kSume.at(0));
        row.soldIc = v(r, kSume.at(1));
        row.rulajPd = v(r, kSume.at(2));
        row.rulajPc = v(r, kSume.at(3));
        row.moneda = v(r, QStringLiteral("MONEDA")).toString();
        out << row;
    }
    return out;
}

void CurrencyOpeningWindow::SalveazaClick()
{
    const QVector<CurrencyOpeningRow> rows = randuri();
    const QString refusal = checkCurrencyOpening(table_, rows);
    // A refusal leaves the window open with the rows untouched, so the user can correct them and
    // save again.
    if (!refusal.isEmpty()) {
        s_.messages().eroare(kTitluSalvare, refusal);
        return;
    }
    saveCurrencyOpening(wTrans_, s_.messages(), kTitluSalvare, table_, rows, s_.context(), prefixIncarcat_);
    close();
}

TForm58::TForm58(shell::Services& services, QWidget* parent)
    : CurrencyOpeningWindow(services, CurrencyBalances::PerAccount, QStringLiteral("TForm58"),
                            QStringLiteral("Initializare solduri initiale si rulaje precedente in planul de conturi in valuta"),
                            parent)
{
    // Each change of the text reloads the grid for the new prefix.
    connect(Edit1, &QLineEdit::textChanged, this, &TForm58::InterogarePlanCont);
}

TForm814::TForm814(shell::Services& services, QWidget* parent)
    : CurrencyOpeningWindow(services, CurrencyBalances::PerPartner, QStringLiteral("TForm814"),
                            QStringLiteral("Solduri initiale si rulaje precedente parteneri in valuta"), parent)
{
    partener = named<QPushButton>(this, nullptr, "&Partener ...");
    // Position 0 is ahead of the stretch, so this button stands at the left, away from save and
    // exit.
    butoane_->insertWidget(0, partener);
    monede_ = new ChoiceDelegate(this);
    // The column is looked up by name, so it survives a change of column order. The view does not
    // take ownership of a delegate, which is why monede_ has this window as its parent.
    lav->view()->setItemDelegateForColumn(lav->data().columnIndex(QStringLiteral("MONEDA")), monede_);
    connect(partener, &QPushButton::clicked, this, &TForm814::alegePartener);
}

// Reads the currency list again at each show, before the base class loads the rows, so the
// drop-down is ready when editing can start.
void TForm814::showEvent(QShowEvent* e)
{
    partener->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm68")));
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        QList<QPair<QString, QString>> choices;
        for (const auto& [key, texts] : currencyRows(rTrans_))
            choices.append({key.toString(), texts.join(QStringLiteral(" - "))});
        monede_->setChoices(choices);
    });
    // Comes after the currency read has ended, because the base class starts its own read on the
    // same rTrans_.
    CurrencyOpeningWindow::showEvent(e);
}

void TForm814::alegePartener()
{
    // Without a current row the chosen partner would have nowhere to go, so the register is not
    // opened.
    if (lav->currentRow() >= 0)
        s_.pickers().open(QStringLiteral("TForm68"), 139);
}

// Writes into the row that is current when the answer arrives, which need not be the one that was
// current when the register was opened. With no current row the choice is dropped.
void TForm814::seteazaPartener(int id, const QString& nume)
{
    const int r = lav->currentRow();
    if (r < 0)
        return;
    platform::ui::GridData& d = lav->data();
    d.setValue(r, d.columnIndex(QStringLiteral("PARTENER")), nume.trimmed());
    d.setValue(r, d.columnIndex(QStringLiteral("IDPARTENER")), id);
    // The values were set directly in the grid's data, so the model has to be told about the row
    // before the view shows them.
    lav->model().rowChanged(r);
}

} // namespace setup
