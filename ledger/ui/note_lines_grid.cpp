/*
 * Holds the lines of an accounting note in an editable sheet and translates between its rows and
 * LinieNota records by field name. Text typed in a cell is not stored: the delegate emits
 * cellEdited or pickerRequested, and values enter the sheet through seteaza, scrieLinia and the
 * calls built on them. Changes to the rows are followed by refresh, which tells the view and
 * recomputes the totals in the footer. Column visibility, width and order can be saved to a layout
 * file and restored from it. A second, smaller grid for planned debts uses the same kind of sheet
 * and allows typing in two of its columns.
 */
#include "ledger/ui/note_lines_grid.h"

#include "ledger/ui/window_parts.h"
#include "platform/ui/editable_sheet.h"
#include "platform/ui/grid_layout.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

GridColumn col(const char* field, const char* caption, ValueKind kind = ValueKind::Text, int width = 90)
{
    return GridColumn(QString::fromLatin1(field), QString::fromUtf8(caption), kind, width);
}

// A column for ids and flags that travel with the line but are not meant for reading, so the field
// name doubles as the caption.
GridColumn ascunsa(const char* field, ValueKind kind = ValueKind::Integer)
{
    return col(field, field, kind).hidden(false);
}

// The field names tie the sheet to the rest of the class: linia, scrieLinia, campEditabil and the
// layout all find columns by them, so a name must be spelled the same everywhere, "iscontPartd"
// included. The order here may change, because no code relies on a fixed column number. A new
// field of the line needs an entry here, in linia and in scrieLinia.
QVector<GridColumn> coloane()
{
    return {
        col("pozitia", "Pozitia", ValueKind::Integer, 50),
        col("contdebitor", "Cont debitor"),
        col("denpartd", "Partenerul debitor", ValueKind::Text, 150),
        col("contcreditor", "Cont creditor"),
        col("denpartc", "Partener creditor", ValueKind::Text, 150),
        col("valoare", "Valoare", ValueKind::Number, 100).formatted(",0.00"),
        col("valinvaluta", "Valoare in valuta", ValueKind::Number, 110).formatted(",0.####"),
        col("cursval", "Cursul valutar", ValueKind::Number, 95).formatted("0.0000"),
        col("moneda", "Moneda", ValueKind::Text, 60),
        col("nrjurnal", "Nr. jurnal", ValueKind::Integer, 70),
        col("denjurnal", "Denumire jurnal", ValueKind::Text, 150),
        col("explicatii", "Explicatii", ValueKind::Text, 200),
        ascunsa("idjurn"), ascunsa("idcontd"), ascunsa("idcontc"), ascunsa("iscontPartd"), ascunsa("iscontpartc"),
        ascunsa("iscontefectd"), ascunsa("iscontefectc"), ascunsa("idefect"), ascunsa("idpartd"), ascunsa("idpartc"),
        ascunsa("idjurnal"), ascunsa("idcont"),
        col("referinta", "Referinta", ValueKind::Text, 100),
        col("simbolcont", "Cont gestiune"),
        col("simbolclasif", "Clasificarea"),
        col("simbolgest", "Centru de cost", ValueKind::Text, 95),
        ascunsa("idgest"),
        col("codbare", "Comanda productie", ValueKind::Text, 115),
        col("nrefect", "Efect"),
        col("dencont", "Denumire cont gestiune", ValueKind::Text, 150).hidden(),
        col("denclasif", "Denumire clasificare", ValueKind::Text, 150).hidden(),
        col("dengest", "Denumire centru de cost", ValueKind::Text, 150).hidden(),
        col("idprod", "Cod articol").hidden(),
        col("denprod", "Denumire articol", ValueKind::Text, 150).hidden(),
        ascunsa("idclasif"), ascunsa("idcomanda"),
        ascunsa("mon", ValueKind::Text),
        col("taxcode", "Tax Code"),
        col("taxtype", "TaxType"),
        col("taxamount", "Tax Amount", ValueKind::Number).formatted(",0.00"),
        col("cotataxa", "Cota taxa", ValueKind::Number).formatted(",0.00"),
        col("debitcredit", "Debit/Credit indicator", ValueKind::Text, 140),
    };
}

// The planned-debt grid: only the amount closed now and its description are typed.
class DatoriiDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Returning no editor is what makes the other columns read-only. The cast requires the view to
    // work directly on a SheetModel; a proxy model in between would break it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const auto* m = static_cast<const platform::ui::SheetModel*>(i.model());
        const QString f = m->data().column(i.column()).field;
        if (f != QLatin1String("dpcurent") && f != QLatin1String("dpDescriere"))
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, o, i);
    }
};

// dpcurent and dpDescriere are the names DatoriiDelegate tests for; renaming one here alone would
// lock its column.
QVector<GridColumn> coloaneDatorii()
{
    return {GridColumn(QStringLiteral("dpDatorie"), QStringLiteral("Denumire planificare"), ValueKind::Text, 180),
            GridColumn(QStringLiteral("dpGrupare"), QStringLiteral("Grupare"), ValueKind::Text, 100),
            GridColumn(QStringLiteral("dpMoneda"), QStringLiteral("Moneda de referinta"), ValueKind::Text, 125),
            GridColumn(QStringLiteral("dpDataScad"), QStringLiteral("Data scadentei"), ValueKind::Date, 100),
            GridColumn(QStringLiteral("dpTotal"), QStringLiteral("Suma in Ron"), ValueKind::Number, 100).formatted(",0.00"),
            GridColumn(QStringLiteral("dpRezolvata"), QStringLiteral("Suma rezolvata"), ValueKind::Number, 100).formatted(",0.00"),
            GridColumn(QStringLiteral("dpRamas"), QStringLiteral("Ramas de rezolvat"), ValueKind::Number, 115).formatted(",0.00"),
            GridColumn(QStringLiteral("dpcurent"), QStringLiteral("Operatia curenta"), ValueKind::Number, 110).formatted(",0.00"),
            GridColumn(QStringLiteral("idBuget"), QStringLiteral("idBuget"), ValueKind::Integer).hidden(false),
            GridColumn(QStringLiteral("dpIdindexbuget"), QStringLiteral("dpIdindexbuget"), ValueKind::Integer).hidden(false),
            GridColumn(QStringLiteral("dpDescriere"), QStringLiteral("Descriere operatie"), ValueKind::Text, 200)};
}

const QStringList kCuLista = {QStringLiteral("moneda"), QStringLiteral("debitcredit")};

} // namespace

// Editors of the cells: a list for the currency and the indicator, a box
// (with the picker's button where there is one) for the rest; what is typed
// goes to the window's check, never straight into the cell.
class NoteLinesDelegate : public QStyledItemDelegate {
public:
    // The grid is also the Qt parent and deletes the delegate, so grid_ stays valid for the
    // delegate's whole life.
    NoteLinesDelegate(NoteLinesGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // The field, not the column number, decides the editor, so rearranged columns keep the right
    // one. A field that campEditabil does not list gets none and cannot be typed in.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const QString field = grid_->data().column(index.column()).field;
        if (!NoteLinesGrid::campEditabil(field))
            return nullptr;
        if (field == QLatin1String("moneda")) {
            auto* c = new QComboBox(parent);
            // The list is read when the editor opens, so a later setCurrencies shows up in the
            // next editor.
            c->addItems(grid_->currencies_);
            return c;
        }
        if (field == QLatin1String("debitcredit")) {
            auto* c = new QComboBox(parent);
            // The empty first entry lets the indicator be removed again, and it is also where
            // setEditorData lands for an empty cell.
            c->addItems({QString(), QStringLiteral("Debit"), QStringLiteral("Credit")});
            return c;
        }
        auto* e = new QLineEdit(parent);
        if (NoteLinesGrid::campuriCuAlegere().contains(field)) {
            QAction* b = e->addAction(e->style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
            // Row and field are copied for the button's handler, because a QModelIndex is only
            // good for immediate use and must not be kept until the click.
            const int row = index.row();
            QObject::connect(b, &QAction::triggered, grid_, [this, row, field] {
                grid_->view()->setFocus();   // the editor closes without handing over its text
                emit grid_->pickerRequested(row, field);
            });
        }
        return e;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        // findText gives -1 for a text that is not in the list, and max turns that into 0. A
        // currency missing from currencies_ therefore shows the first one in the list.
        if (auto* c = qobject_cast<QComboBox*>(editor))
            c->setCurrentIndex(std::max(0, c->findText(text)));
        else if (auto* e = qobject_cast<QLineEdit*>(editor))
            e->setText(text);
    }

    // Leaves the model alone and only reports the text. The cell keeps its old value until someone
    // writes the checked one through seteaza or scrieLinia. The signal goes out on each commit,
    // even when the text is the same as before, so the receiver has to cope with unchanged values.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const QString field = grid_->data().column(index.column()).field;
        QString text;
        if (auto* c = qobject_cast<QComboBox*>(editor))
            text = c->currentText();
        else if (auto* e = qobject_cast<QLineEdit*>(editor))
            text = e->text();
        emit grid_->cellEdited(index.row(), field, text);
    }

    // F1 inside an editor does what the picker button does, for the same fields. On other fields,
    // and for other keys, the event goes to the base class, which handles Enter, Tab, Escape and
    // loss of focus.
    bool eventFilter(QObject* editor, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
            // The cell is read before the focus moves, and row and field come from this index for
            // the signal.
            const QModelIndex i = grid_->view()->currentIndex();
            const QString field = i.isValid() ? grid_->data().column(i.column()).field : QString();
            if (NoteLinesGrid::campuriCuAlegere().contains(field)) {
                grid_->view()->setFocus();
                emit grid_->pickerRequested(i.row(), field);
                // Reports the key as handled, so the editor does not see it as well.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(editor, e);
    }

private:
    NoteLinesGrid* grid_;
};

// The order matters at both ends: the sheet must exist before the delegate is set on it, and both
// sheet and footer before refresh, which reads the rows and writes the totals.
NoteLinesGrid::NoteLinesGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ncgrid"));
    sheet_ = new platform::ui::EditableSheet(this, coloane());
    sheet_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view does not take ownership of a delegate; the grid passed as parent does.
    sheet_->setItemDelegate(new NoteLinesDelegate(this));
    latimiColoane(sheet_);
    footer_ = new QLabel(this);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(sheet_, 1);
    lay->addWidget(footer_);
    refresh();
}

// Direct access to the stored rows. Writing through it tells the view nothing, so the methods here
// that change rows call refresh afterwards; scrieLinia leaves that to its caller.
platform::ui::GridData& NoteLinesGrid::data()
{
    return sheet_->sheet().data();
}

const platform::ui::GridData& NoteLinesGrid::data() const
{
    return sheet_->sheet().data();
}

QTableView* NoteLinesGrid::view() const
{
    return sheet_;
}

// Fields that offer a picker. The button in createEditor and F1 in eventFilter both read this
// list, so they agree. A field listed here must be in campEditabil too, since without an editor
// there is neither button nor key.
const QStringList& NoteLinesGrid::campuriCuAlegere()
{
    static const QStringList campuri = {
        QStringLiteral("contdebitor"), QStringLiteral("contcreditor"), QStringLiteral("denpartd"), QStringLiteral("denpartc"),
        QStringLiteral("nrjurnal"),    QStringLiteral("simbolcont"),   QStringLiteral("simbolclasif"),
        QStringLiteral("simbolgest"),  QStringLiteral("codbare"),      QStringLiteral("nrefect"),
        QStringLiteral("taxcode"),     QStringLiteral("taxtype")};
    return campuri;
}

// Fields the user may type in. The position, the ids, the flags and the names that belong to a
// code are absent, because they are filled in from the line and not by hand.
bool NoteLinesGrid::campEditabil(const QString& field)
{
    static const QStringList editabile = {
        QStringLiteral("contdebitor"), QStringLiteral("denpartd"),    QStringLiteral("contcreditor"),
        QStringLiteral("denpartc"),    QStringLiteral("valoare"),     QStringLiteral("valinvaluta"),
        QStringLiteral("cursval"),     QStringLiteral("moneda"),      QStringLiteral("nrjurnal"),
        QStringLiteral("explicatii"),  QStringLiteral("referinta"),   QStringLiteral("simbolcont"),
        QStringLiteral("simbolclasif"), QStringLiteral("simbolgest"), QStringLiteral("codbare"),
        QStringLiteral("nrefect"),     QStringLiteral("taxcode"),     QStringLiteral("taxtype"),
        QStringLiteral("taxamount"),   QStringLiteral("cotataxa"),    QStringLiteral("debitcredit")};
    return editabile.contains(field);
}

int NoteLinesGrid::columnOf(const QString& field) const
{
    return data().columnIndex(field);
}

int NoteLinesGrid::rowCount() const
{
    return data().rowCount();
}

// Only 0 has an effect, and it empties the grid. Any other count is ignored, because rows are
// added with their contents through adaugaLinia and seteazaLiniile.
void NoteLinesGrid::setRowCount(int rows)
{
    if (rows == 0) {
        data().clearRows();
        refresh();
    }
}

QVariant NoteLinesGrid::valoare(int row, const QString& field) const
{
    return data().value(row, columnOf(field));
}

// A null value empties the cell, which is not the same as writing 0 or an empty text. Each call
// refreshes the view and sums all rows again, so for many fields of one row scrieLinia followed by
// a single refresh costs less.
void NoteLinesGrid::seteaza(int row, const QString& field, const QVariant& value)
{
    const int c = columnOf(field);
    if (value.isNull())
        data().setNull(row, c);
    else
        data().setValue(row, c, value);
    refresh();
}

// Builds the record from the cells by name. The QVariant conversions turn an empty cell into an
// empty text or 0, so for most fields "empty" and "zero" look alike afterwards.
LinieNota NoteLinesGrid::linia(int row) const
{
    const auto t = [&](const char* f) { return valoare(row, QString::fromLatin1(f)).toString(); };
    const auto i = [&](const char* f) { return valoare(row, QString::fromLatin1(f)).toInt(); };
    const auto d = [&](const char* f) { return valoare(row, QString::fromLatin1(f)).toDouble(); };
    LinieNota l;
    l.pozitia = i("pozitia");
    l.contdebitor = t("contdebitor");
    l.denpartd = t("denpartd");
    l.contcreditor = t("contcreditor");
    l.denpartc = t("denpartc");
    l.valoare = d("valoare");
    l.valinvaluta = d("valinvaluta");
    // The rate is the exception: an empty cell leaves cursval unset, and scrieLinia writes an
    // unset rate back as an empty cell, so the difference between no rate and a rate of 0 survives
    // a round trip.
    if (!valoare(row, QStringLiteral("cursval")).isNull())
        l.cursval = d("cursval");
    l.moneda = t("moneda");
    l.mon = t("mon");
    l.nrjurnal = i("nrjurnal");
    l.denjurnal = t("denjurnal");
    l.explicatii = t("explicatii");
    l.idjurn = i("idjurn");
    l.idcontd = i("idcontd");
    l.idcontc = i("idcontc");
    l.iscontPartd = i("iscontPartd");
    l.iscontpartc = i("iscontpartc");
    l.iscontefectd = i("iscontefectd");
    l.iscontefectc = i("iscontefectc");
    l.idefect = i("idefect");
    l.nrefect = t("nrefect");
    l.idpartd = i("idpartd");
    l.idpartc = i("idpartc");
    l.idjurnal = i("idjurnal");
    l.referinta = t("referinta");
    l.idcont = i("idcont");
    l.simbolcont = t("simbolcont");
    l.dencont = t("dencont");
    l.idclasif = i("idclasif");
    l.simbolclasif = t("simbolclasif");
    l.denclasif = t("denclasif");
    l.idgest = i("idgest");
    l.simbolgest = t("simbolgest");
    l.dengest = t("dengest");
    l.idcomanda = i("idcomanda");
    l.codbare = t("codbare");
    l.idprod = t("idprod");
    l.denprod = t("denprod");
    l.taxcode = t("taxcode");
    l.taxtype = t("taxtype");
    l.taxamount = d("taxamount");
    l.cotataxa = d("cotataxa");
    l.debitcredit = t("debitcredit");
    return l;
}

// Returns copies in row order; changing them does not affect the grid until they are written back.
QVector<LinieNota> NoteLinesGrid::liniile() const
{
    QVector<LinieNota> out;
    for (int r = 0; r < rowCount(); ++r)
        out << linia(r);
    return out;
}

// The mirror of linia; a field present in only one of the two would be lost when a line is read
// and written back. It does not refresh, so a caller can write many rows and update the view once.
void NoteLinesGrid::scrieLinia(int row, const LinieNota& l)
{
    const QVector<QPair<const char*, QVariant>> valori = {
        {"pozitia", l.pozitia},           {"contdebitor", l.contdebitor},   {"denpartd", l.denpartd},
        {"contcreditor", l.contcreditor}, {"denpartc", l.denpartc},         {"valoare", l.valoare},
        {"valinvaluta", l.valinvaluta},   {"cursval", l.cursval ? QVariant(*l.cursval) : QVariant()},
        {"moneda", l.moneda},             {"mon", l.mon},                   {"nrjurnal", l.nrjurnal},
        {"denjurnal", l.denjurnal},       {"explicatii", l.explicatii},     {"idjurn", l.idjurn},
        {"idcontd", l.idcontd},           {"idcontc", l.idcontc},           {"iscontPartd", l.iscontPartd},
        {"iscontpartc", l.iscontpartc},   {"iscontefectd", l.iscontefectd}, {"iscontefectc", l.iscontefectc},
        {"idefect", l.idefect},           {"nrefect", l.nrefect},           {"idpartd", l.idpartd},
        {"idpartc", l.idpartc},           {"idjurnal", l.idjurnal},         {"referinta", l.referinta},
        {"idcont", l.idcont},             {"simbolcont", l.simbolcont},     {"dencont", l.dencont},
        {"idclasif", l.idclasif},         {"simbolclasif", l.simbolclasif}, {"denclasif", l.denclasif},
        {"idgest", l.idgest},             {"simbolgest", l.simbolgest},     {"dengest", l.dengest},
        {"idcomanda", l.idcomanda},       {"codbare", l.codbare},           {"idprod", l.idprod},
        {"denprod", l.denprod},           {"taxcode", l.taxcode},           {"taxtype", l.taxtype},
        {"taxamount", l.taxamount},       {"cotataxa", l.cotataxa},         {"debitcredit", l.debitcredit},
    };
    // Null values empty their cells. The journal rule below has to stay after this loop, because
    // the loop itself writes nrjurnal: with idjurnal 0 the cell first gets the number and is then
    // emptied, and linia later reads it as 0.
    for (const auto& [f, v] : valori) {
        const int c = columnOf(QString::fromLatin1(f));
        if (v.isNull())
            data().setNull(row, c);
        else
            data().setValue(row, c, v);
    }
    // a line without a VAT journal shows no number
    if (l.idjurnal == 0)
        data().setNull(row, columnOf(QStringLiteral("nrjurnal")));
}

// Returns the index of the new row, so the caller can go on working with it. pozitia is stored as
// given in the line; no number is assigned here.
int NoteLinesGrid::adaugaLinia(const LinieNota& linie)
{
    const int r = data().appendRow();
    scrieLinia(r, linie);
    refresh();
    return r;
}

// Replaces the whole contents. The refresh comes once, after the last row, so the view and the
// totals never show a half-filled list.
void NoteLinesGrid::seteazaLiniile(const QVector<LinieNota>& linii)
{
    data().clearRows();
    for (const LinieNota& l : linii)
        scrieLinia(data().appendRow(), l);
    refresh();
}

// The rows left behind keep their pozitia; no renumbering is done here.
void NoteLinesGrid::stergeRandurile(QList<int> rows)
{
    sheet_->sheet().removeRows(rows);
    refresh();
}

// Gives -1 when no cell is current, so callers must test it before using it as a row.
int NoteLinesGrid::currentRow() const
{
    const QModelIndex i = sheet_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// selectedRows reports only rows selected across their full width. When there are none, the row
// with the focus counts as the selection: focus on row 3 gives just 3, and no focus gives an empty
// list. The result is ascending whatever the order of clicking, so rows 5 and 2 come back as 2, 5.
QList<int> NoteLinesGrid::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& i : sheet_->selectionModel()->selectedRows())
        rows << i.row();
    if (rows.isEmpty() && currentRow() >= 0)
        rows << currentRow();
    std::sort(rows.begin(), rows.end());
    return rows;
}

void NoteLinesGrid::setCurrencies(const QStringList& symbols)
{
    currencies_ = symbols;
}

void NoteLinesGrid::refresh()
{
    // the rows keep the focus the user (or a picker) put on one of them
    platform::ui::SheetModel& m = sheet_->sheet();
    // Taken before the model changes, because a reset makes the view forget its current cell.
    const QModelIndex curent = sheet_->currentIndex();
    // With the same number of rows as at the last reset it is enough to announce changed cells,
    // which keeps focus and selection. A different count, or an empty sheet, needs a full reset.
    // With modelRows_ at 3, editing a cell takes the first branch; appending a fourth row takes
    // the second, and modelRows_ becomes 4.
    if (m.rowCount() == modelRows_ && modelRows_ > 0) {
        emit m.dataChanged(m.index(0, 0), m.index(m.rowCount() - 1, m.columnCount() - 1));
    } else {
        m.reset();
        modelRows_ = m.rowCount();
        // The focus returns to the same row number, not to the same line. If that row no longer
        // exists, for instance after deleting the last one, no cell is made current.
        if (curent.isValid() && curent.row() < m.rowCount())
            sheet_->setCurrentIndex(m.index(curent.row(), curent.column()));
    }
    const int cv = columnOf(QStringLiteral("valoare")), cval = columnOf(QStringLiteral("valinvaluta"));
    double lei = 0, valuta = 0;
    // The totals are summed afresh from the rows each time, so they cannot drift from what the
    // cells hold.
    for (int r = 0; r < rowCount(); ++r) {
        lei += data().number(r, cv);
        valuta += data().number(r, cval);
    }
    // The two sums fill %1 and %2 in one step, then the row count takes the remaining %3.
    footer_->setText(QStringLiteral("Valoare: %1    Valoare in valuta: %2    Pozitii: %3")
                         .arg(platform::ui::formatGridNumber(lei, QStringLiteral(",0.00")),
                              platform::ui::formatGridNumber(valuta, QStringLiteral(",0.####")))
                         .arg(rowCount()));
}

QString NoteLinesGrid::footerText() const
{
    return footer_->text();
}

// Only remembers where the layout lives; nothing is read until restoreLayout is called, and that
// does nothing while the path is empty.
void NoteLinesGrid::setLayoutFile(const QString& iniPath, const QString& section)
{
    layoutPath_ = iniPath;
    layoutSection_ = section;
}

// Stores visibility, width and place on screen for each offered column, under its field name, so a
// layout does not depend on the order in coloane. Columns that are not offered are left out. The
// result tells whether writing succeeded.
bool NoteLinesGrid::saveLayout() const
{
    platform::ui::GridLayout layout;
    const QHeaderView* h = sheet_->horizontalHeader();
    for (int c = 0; c < data().columnCount(); ++c)
        if (data().column(c).offered)
            layout.columns.append({data().column(c).field, !sheet_->isColumnHidden(c), h->sectionSize(c), h->visualIndex(c)});
    return platform::ui::writeGridLayout(layoutPath_, layoutSection_, layout);
}

void NoteLinesGrid::restoreLayout()
{
    if (layoutPath_.isEmpty())
        return;
    // The same filter as in saveLayout, so reading and writing deal with the same set of fields.
    QStringList fields;
    for (int c = 0; c < data().columnCount(); ++c)
        if (data().column(c).offered)
            fields << data().column(c).field;
    const platform::ui::GridLayout layout = platform::ui::readGridLayout(layoutPath_, layoutSection_, fields);
    QHeaderView* h = sheet_->horizontalHeader();
    for (const platform::ui::ColumnLayout& c : layout.columns) {
        const int i = columnOf(c.field);
        sheet_->setColumnHidden(i, !c.visible);
        // A stored width narrower than the header needs is raised to the header's own size: 40
        // stored against a hint of 62 gives 62.
        h->resizeSection(i, std::max(c.width, h->sectionSizeHint(i)));
        // moveSection works with places on screen, so the column's present place is looked up at
        // each step, since earlier moves may have shifted it. A stored place beyond the end is cut
        // to the last one: with 40 columns, 50 becomes 39.
        h->moveSection(h->visualIndex(i), std::min(c.position, h->count() - 1));
    }
}

// Unlike NoteLinesGrid this is itself the sheet, and its delegate keeps the standard behaviour of
// writing typed text into the model.
DatoriiGrid::DatoriiGrid(QWidget* parent) : platform::ui::EditableSheet(parent, coloaneDatorii())
{
    setObjectName(QStringLiteral("datplan"));
    setItemDelegate(new DatoriiDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    latimiColoane(this);
}

int DatoriiGrid::rowCount() const
{
    // sheet() is reached through a non-const pointer so that this method can stay const; only the
    // count is read.
    return const_cast<DatoriiGrid*>(this)->sheet().rowCount();
}

// As in NoteLinesGrid, only 0 does anything. The reset must follow clearRows, which empties the
// data beneath the model, so that the view drops the old rows.
void DatoriiGrid::setRowCount(int rows)
{
    if (rows == 0) {
        sheet().data().clearRows();
        sheet().reset();
    }
}

} // namespace ledger
