/*
 * Shows the stock card of one item over a period. The item is held in idProd_, whether it was
 * typed, scanned, picked or passed in by openForItem. FisaMagazie then builds the card's rows in
 * the database under the key idDocTmp_, and AfisareFisaMagazie reads them back through the filter
 * boxes into the grid, so the two run in that order. Writing goes through wTr_ and reading through
 * rTr_. Closing the window deletes the rows of its key, and the picker handlers at the end fill
 * the same boxes from a picked row.
 */
#include "stock/ui/stock_card_window.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"
#include "stock/stock_card.h"
#include "stock/ui/stock_controls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

const QString kTitlu = QStringLiteral("Fisa de magazie a articolului...");
const QString kItemPicker = QStringLiteral("TForm67");
const QString kWarehousePicker = QStringLiteral("TForm174");

// The order here is a contract with AfisareFisaMagazie, which hands over fifteen values per row by
// position. A column added, removed or moved here needs the same change in that list, or values
// land under the wrong headings.
QVector<GridColumn> cardColumns()
{
    auto num = [](const char* f, const char* c, const char* fmt, const char* total) {
        GridColumn g(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Number);
        g.formatted(QString::fromLatin1(fmt));
        // An empty total format leaves the column without a footer sum. Stock and stock value are
        // running figures and the price is per unit, so adding them down the column would mean
        // nothing.
        if (*total)
            g.sum(QString::fromLatin1(total));
        return g;
    };
    return {
        GridColumn(QStringLiteral("nrDoc"), QStringLiteral("Nr. doc")).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("TipDoc"), QStringLiteral("Tip doc")),
        GridColumn(QStringLiteral("DataDoc"), QStringLiteral("Data"), ValueKind::Date, 80),
        GridColumn(QStringLiteral("CodBareCol"), QStringLiteral("Cod bare")),
        num("intraristoc", "Intrari", ",#.######", ",0.00"),
        num("IesiriStoc", "Iesiri", ",#.######", ",0.00"),
        num("StocFin", "Stoc", ",0.######", ""),
        num("PretUnitar", "Pret unitar", ",0.####", ""),
        num("ValIntrari", "Valoare intrari", ",0.##", ",0.##"),
        num("Valiesiri", "Valoare Iesiri", ",0.##", ",0.##"),
        num("valstoc", "Valoare stoc", ",0.##", ""),
        GridColumn(QStringLiteral("Gestionar"), QStringLiteral("Gestionar"), ValueKind::Text, 140),
        GridColumn(QStringLiteral("Partener"), QStringLiteral("Partener"), ValueKind::Text, 160),
        GridColumn(QStringLiteral("Locatie"), QStringLiteral("Locatie")).hidden(),
        GridColumn(QStringLiteral("altedetalii"), QStringLiteral("Alte detalii")),
    };
}

QLineEdit* edit(QWidget* parent, const char* name, bool readOnly = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    return e;
}

// First or last day of the working month. The last day is found by going one month on and one day
// back, so month lengths and leap years need no table: for 2024 and 2, 1 February becomes 1 March
// and then 29 February. A year or month that is not a number turns into 0, the date is invalid and
// a null date is returned.
QDate monthDay(const shell::WorkingContext& c, bool last)
{
    const QDate first(c.AnulCurent.toInt(), c.LunaCurenta.toInt(), 1);
    if (!first.isValid())
        return {};
    return last ? first.addMonths(1).addDays(-1) : first;
}

} // namespace

// Both transactions are on the same database, but they are kept apart so that reading the card or
// looking up an item never commits or rolls back a build in wTr_. Qt::Window gives the dialog its
// own top-level window even when it has a parent.
TForm329::TForm329(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm329"));
    setWindowTitle(kTitlu);
    dxEdit4 = edit(this, "dxEdit4");
    cxButtonEdit1 = edit(this, "cxButtonEdit1");
    cxButtonEdit2 = edit(this, "cxButtonEdit2");
    dxEdit3 = edit(this, "dxEdit3", true);
    cxTextEdit1 = edit(this, "cxTextEdit1", true);
    cxButtonEdit3 = edit(this, "cxButtonEdit3");
    cxDateEdit1 = new QDateEdit(this);
    cxDateEdit1->setObjectName(QStringLiteral("cxDateEdit1"));
    cxDateEdit2 = new QDateEdit(this);
    cxDateEdit2->setObjectName(QStringLiteral("cxDateEdit2"));
    for (QDateEdit* d : {cxDateEdit1, cxDateEdit2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    cxCheckBox1 = new QCheckBox(QStringLiteral("Raportat la data &receptiei"), this);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    cxCheckBox1->setChecked(true);
    bArticol = button(this, QStringLiteral("..."), "bArticol");
    bDenumire = button(this, QStringLiteral("..."), "bDenumire");
    bGestionar = button(this, QStringLiteral("..."), "bGestionar");
    bFisa = button(this, QStringLiteral("&Fisa de magazie"), "bFisa");
    bIesire = button(this, QStringLiteral("&Iesire"), "bIesire");

    auto* sus = new QGridLayout;
    // Puts the label in column c and the box, with its optional button, in column c + 1. Calls
    // therefore use columns 0 and 2, and column 3, the right-hand boxes, takes the spare width.
    auto rand = [&](int r, int c, const char* eticheta, QWidget* w, QPushButton* b = nullptr) {
        sus->addWidget(new QLabel(QString::fromLatin1(eticheta), this), r, c);
        auto* h = new QHBoxLayout;
        h->addWidget(w, 1);
        if (b)
            h->addWidget(b);
        sus->addLayout(h, r, c + 1);
    };
    rand(0, 0, "Cod articol", cxButtonEdit1, bArticol);
    rand(0, 2, "Denumire articol", cxButtonEdit2, bDenumire);
    rand(1, 0, "U.M.", dxEdit3);
    rand(1, 2, "Cod intern/STAS", cxTextEdit1);
    rand(2, 0, "Cod bare/ Lot", dxEdit4);
    rand(2, 2, "Gestionar", cxButtonEdit3, bGestionar);
    rand(3, 0, "De la data", cxDateEdit1);
    rand(3, 2, "Pina la data", cxDateEdit2);
    sus->addWidget(cxCheckBox1, 4, 1);
    sus->setColumnStretch(3, 1);

    grid = new platform::ui::Grid(this, cardColumns());
    grid->setObjectName(QStringLiteral("grid"));
    grid->setMultiSelect(true);
    grid->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    grid->setFilterRowVisible(false);

    auto* jos = new QHBoxLayout;
    jos->addStretch(1);
    jos->addWidget(bFisa);
    jos->addWidget(bIesire);
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(grid, 1);
    l->addLayout(jos);
    resize(1200, 640);

    connect(bFisa, &QPushButton::clicked, this, [this] {
        FisaMagazie();
        AfisareFisaMagazie();
    });
    // close() leads to closeEvent, where the card's rows are deleted.
    connect(bIesire, &QPushButton::clicked, this, &QDialog::close);
    connect(bArticol, &QPushButton::clicked, this, [this] { openItemPicker(0, cxButtonEdit1->text()); });
    connect(bDenumire, &QPushButton::clicked, this, [this] { openItemPicker(1, cxButtonEdit2->text()); });
    connect(bGestionar, &QPushButton::clicked, this, [this] { s_.pickers().open(kWarehousePicker, 37); });
    // Asked once, while the window is being built; nothing in this class refreshes these buttons
    // later.
    bArticol->setEnabled(s_.pickers().canOpen(kItemPicker));
    bDenumire->setEnabled(s_.pickers().canOpen(kItemPicker));
    bGestionar->setEnabled(s_.pickers().canOpen(kWarehousePicker));
    // editingFinished comes on Enter and also when the focus leaves the box, so the handlers must
    // cope with text that has not changed.
    connect(cxButtonEdit1, &QLineEdit::editingFinished, this,
            [this] { codArticolExit(cxButtonEdit1, QStringLiteral("IDPROD")); });
    connect(cxButtonEdit2, &QLineEdit::editingFinished, this,
            [this] { codArticolExit(cxButtonEdit2, QStringLiteral("DENUMIRE")); });
    connect(dxEdit4, &QLineEdit::editingFinished, this, &TForm329::codBareExit);
    platform::ui::closeOnEscape(this);

    // One key per window instance: the rows are built, read and deleted under it, so it has to be
    // set before the first FisaMagazie.
    idDocTmp_ = shell::IdTemporar(s_.tg());
}

void TForm329::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The working month is proposed on the first show only, so a period chosen by the user
    // survives hiding and showing again. openForItem sets the flag itself, which keeps the
    // caller's period from being overwritten here.
    if (!datesSet_) {
        datesSet_ = true;
        cxDateEdit1->setDate(monthDay(s_.context(), false));
        cxDateEdit2->setDate(monthDay(s_.context(), true));
    }
}

// Removes this window's rows from the database before closing. A failure is reported but does not
// keep the window open, because the base handler runs after the try block in both cases.
void TForm329::closeEvent(QCloseEvent* e)
{
    try {
        // Whatever is still pending in wTr_ is given up, so the delete gets a transaction of its
        // own and its commit covers nothing else.
        if (wTr_.inTransaction())
            wTr_.rollback();
        wTr_.start();
        deleteStockCard(wTr_, idDocTmp_);
        wTr_.commit();
    } catch (const std::exception& ex) {
        if (wTr_.inTransaction())
            wTr_.rollBackOrDrop();
        s_.messages().eroare(QString(), shell::MesajEroareBD(ex));
    }
    QDialog::closeEvent(e);
}

// Writes the rows for idProd_ and leaves the grid as it was until AfisareFisaMagazie runs. Errors
// passed to the callback are shown under the card's general title.
void TForm329::FisaMagazie()
{
    buildStockCard(wTr_, idDocTmp_, idProd_,
                   [this](const std::exception& e) { s_.messages().eroare(kTitlu, shell::MesajEroareBD(e)); });
}

// Period, warehouse, barcode and the choice of reception date are applied here, at reading time;
// the build receives none of them. Their values are taken from the boxes as they stand at the
// moment of the call.
void TForm329::AfisareFisaMagazie()
{
    StockCardFilter f;
    f.from = cxDateEdit1->date();
    f.to = cxDateEdit2->date();
    f.byReceptionDate = cxCheckBox1->isChecked();
    f.warehouse = cxButtonEdit3->text();
    f.barcode = dxEdit4->text();
    // Ends a read left open, for instance by an exception between start and commit, so that a new
    // one can begin.
    if (rTr_.inTransaction())
        rTr_.commit();
    rTr_.start(platform::db::Transaction::Access::ReadOnly);
    const QList<StockCardLine> lines = readStockCard(rTr_, idDocTmp_, f);
    rTr_.commit();
    grid->fillRows(int(lines.size()), [&lines](int i) {
        const StockCardLine& l = lines[i];
        // A line without a unit price shows blanks for the price and the three values, not zeros.
        // With a price of 2.5, 10 in, 4 out and 6 left give 25, 10 and 15.
        const QVariant pret = l.pretUnitar ? QVariant(*l.pretUnitar) : QVariant();
        const QVariant vi = l.pretUnitar ? QVariant(l.intrari * *l.pretUnitar) : QVariant();
        const QVariant ve = l.pretUnitar ? QVariant(l.iesiri * *l.pretUnitar) : QVariant();
        const QVariant vs = l.pretUnitar ? QVariant(l.stoc * *l.pretUnitar) : QVariant();
        return QVariantList{l.nrDoc, l.tipDoc, l.data, l.codBare, l.intrari, l.iesiri, l.stoc, pret, vi, ve, vs,
                            l.gestionar, l.partener, l.locatie, l.alteDetalii};
    });
}

// The item is set before the build, since FisaMagazie reads idProd_, and the boxes are filled
// before the display, since AfisareFisaMagazie reads them. The warehouse is taken as given, while
// the item's texts are trimmed.
void TForm329::openForItem(const QString& idprod, const QString& denumire, const QString& um,
                           const QString& gestionar, const QDate& from, const QDate& to)
{
    SeteazaIdProd(idprod.trimmed());
    cxButtonEdit2->setText(denumire.trimmed());
    cxButtonEdit1->setText(idprod.trimmed());
    setWindowTitle(QStringLiteral("Fisa de magazie a articolului ") + idprod.trimmed());
    dxEdit3->setText(um.trimmed());
    cxButtonEdit3->setText(gestionar);
    cxDateEdit1->setDate(from);
    cxDateEdit2->setDate(to);
    datesSet_ = true;
    FisaMagazie();
    AfisareFisaMagazie();
}

// Forgets the item and empties its boxes and the grid. The warehouse and the period stay, so they
// apply to the next item too.
void TForm329::clearItem()
{
    idProd_.clear();
    for (QLineEdit* e : {cxButtonEdit1, cxButtonEdit2, dxEdit3, cxTextEdit1, dxEdit4})
        e->clear();
    grid->fillRows(0, [](int) { return QVariantList{}; });
}

// Only takes over the item and its texts; the caller still has to build and show the card. The
// code is trimmed before it is stored, which lets codArticolExit compare it with the trimmed text
// of the box.
void TForm329::fillItem(const QString& idprod, const QString& denumire, const QString& um, const QString& codintern)
{
    idProd_ = idprod.trimmed();
    cxButtonEdit1->setText(idProd_);
    cxButtonEdit2->setText(denumire.trimmed());
    dxEdit3->setText(um.trimmed());
    cxTextEdit1->setText(codintern.trimmed());
    setWindowTitle(QStringLiteral("Fisa de magazie a articolului ") + denumire.trimmed());
}

// Searches by prefix, ignoring case, and acts on the number of matches: none clears the item, one
// is taken at once, several open the picker. Typing AB1 looks for ab1%, so AB10 and AB12 together
// lead to the picker.
void TForm329::codArticolExit(QLineEdit* box, const QString& column)
{
    const QString typed = box->text().trimmed();
    if (typed.isEmpty()) {
        clearItem();
        return;
    }
    // Leaving the code box unchanged must not rebuild the card. The name box has no such shortcut,
    // since idProd_ holds a code and cannot be compared with a name.
    if (box == cxButtonEdit1 && typed == idProd_)
        return;
    if (rTr_.inTransaction())
        rTr_.commit();
    platform::db::Query q(rTr_);
    // the column is one of the two fixed names above
    q.setSql(QStringLiteral("select first 2 p.IDPROD, p.DENUMIRE, p.CODINTERN, u.DENUMIRE as UM from PRODUSE p "
                            "left join UM u on u.IDUM = p.IDUM where lower(p.%1) like :CAUTA").arg(column));
    q.set("CAUTA", typed.toLower() + u'%');
    // Two rows are enough to tell one match from several. They are copied out so that the query
    // and its transaction are finished before the card is built or the picker opens.
    QList<QStringList> found;
    for (q.execute(); !q.eof(); q.next())
        found << QStringList{q["IDPROD"].asString(), q["DENUMIRE"].asString(), q["UM"].asString(),
                             q["CODINTERN"].asString()};
    q.close();
    rTr_.commit();
    if (found.isEmpty()) {
        clearItem();
        return;
    }
    if (found.size() == 1) {
        fillItem(found[0][0], found[0][1], found[0][2], found[0][3]);
        FisaMagazie();
        AfisareFisaMagazie();
        return;
    }
    // The typed text moves to the picker as its search text. If an item is picked, the picker's
    // handler fills the box again.
    box->clear();
    openItemPicker(column == QStringLiteral("IDPROD") ? 0 : 1, typed);
    // openItemPicker empties idProd_ before opening, so an empty value here means that nothing was
    // chosen.
    if (idProd_.isEmpty())
        clearItem();
}

// With no item set, the barcode finds the item by an exact match that ignores case. With an item
// already set the lookup is skipped and the barcode acts purely as a filter on that item's card.
void TForm329::codBareExit()
{
    const QString typed = dxEdit4->text().trimmed();
    if (!typed.isEmpty() && idProd_.isEmpty()) {
        if (rTr_.inTransaction())
            rTr_.commit();
        platform::db::Query q(rTr_);
        q.setSql(QStringLiteral("select first 1 a.CODBARE, p.IDPROD, p.DENUMIRE, p.CODINTERN, u.DENUMIRE as UM "
                                "from INART a join PRODUSE p on p.IDPROD = a.IDPROD left join UM u on u.IDUM = p.IDUM "
                                "where lower(a.CODBARE) = :COD"));
        q.set("COD", typed.toLower());
        q.execute();
        if (q.eof()) {
            dxEdit4->clear();
        } else {
            // The stored spelling replaces what was typed, because this box is also the filter
            // passed to readStockCard: abc1 becomes ABC1 if that is how it is recorded.
            dxEdit4->setText(q["CODBARE"].asString().trimmed());
            fillItem(q["IDPROD"].asString(), q["DENUMIRE"].asString(), q["UM"].asString(), q["CODINTERN"].asString());
        }
        q.close();
        rTr_.commit();
    }
    FisaMagazie();
    AfisareFisaMagazie();
}

// searchColumn is 0 for the item code and 1 for the name. The picker reports back through the mode
// 41 handler, which sets idProd_; emptying it first makes a filled value afterwards the sign of a
// choice.
void TForm329::openItemPicker(int searchColumn, const QString& text)
{
    idProd_.clear();
    s_.pickers().setSearch(kItemPicker, shell::PickerSearch{searchColumn, text});
    s_.pickers().open(kItemPicker, 41);
    if (!idProd_.isEmpty()) {
        FisaMagazie();
        AfisareFisaMagazie();
    }
}

// The mode numbers 41 and 37 have to match the ones the window passes to open(). The handlers look
// the window up when a row is picked, not when they are registered, and return false if there is
// none. They keep a reference to services, which must outlive them.
void registerStockCardPickers(shell::Services& services)
{
    auto card = [&services] { return services.commands().window<TForm329>(); };
    services.pickers().add(kItemPicker, 41, [card](const shell::PickedRow& row) {
        TForm329* w = card();
        if (!w)
            return false;
        w->cxButtonEdit2->setText(row.text(QStringLiteral("DENUMIRE")));
        w->cxButtonEdit1->setText(row.text(QStringLiteral("IDPROD")));
        w->setWindowTitle(QStringLiteral("Fisa de magazie a articolului ") + row.text(QStringLiteral("DENUMIRE")));
        w->dxEdit3->setText(row.text(QStringLiteral("UM")));
        // This is what openItemPicker checks after the picker returns; without it the boxes would
        // be filled but no card built.
        w->SeteazaIdProd(row.text(QStringLiteral("IDPROD")));
        w->cxTextEdit1->setText(row.text(QStringLiteral("CODINTERN")));
        return true;
    });
    // Picking a warehouse only fills its box. The grid keeps its rows until AfisareFisaMagazie
    // next runs.
    services.pickers().add(kWarehousePicker, 37, [card](const shell::PickedRow& row) {
        TForm329* w = card();
        if (!w)
            return false;
        w->cxButtonEdit3->setText(row.text(QStringLiteral("DENUMIRE")));
        return true;
    });
}

} // namespace stock
