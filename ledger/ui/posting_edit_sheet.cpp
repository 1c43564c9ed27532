/*
 * Extends the base sheet with three behaviours chosen by field name: a fixed list, typed text that
 * must be checked, and a picker. The owning window sets them up, and the delegate and the input
 * handlers look them up again at each edit, key or double click. Checked text and picker requests
 * leave as signals, and the window answers by calling setValue, which writes straight to the data.
 */
#include "ledger/ui/posting_edit_sheet.h"
#include "ledger/ui/window_parts.h"

#include <QComboBox>
#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace ledger {

class FoaieDelegate : public QStyledItemDelegate {
public:
    // The sheet is also the delegate's Qt parent, so it deletes the delegate and foaie_ stays
    // valid for the delegate's whole life.
    explicit FoaieDelegate(FoaieEditabila* foaie) : QStyledItemDelegate(foaie), foaie_(foaie) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const QString f = camp(i);
        if (foaie_->choices_.contains(f)) {
            auto* c = new QComboBox(parent);
            c->addItems(foaie_->choices_.value(f));
            return c;
        }
        return QStyledItemDelegate::createEditor(parent, o, i);
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override
    {
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            // A text that is not in the list leaves the selection alone. With "-", "Debit" and
            // "Credit", an empty cell opens on "-", and committing the editor stores "-".
            c->setCurrentText(i.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, i);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& i) const override
    {
        const QString f = camp(i);
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            model->setData(i, c->currentText());
            return;
        }
        // The typed text is only announced, so the cell keeps its old value until a listener calls
        // setValue. The combo test comes first, so a field with choices is stored directly even if
        // it is also marked as checked.
        if (foaie_->checked_.contains(f)) {
            if (auto* e = qobject_cast<QLineEdit*>(editor))
                emit foaie_->cellTyped(i.row(), f, e->text());
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, i);
    }

private:
    QString camp(const QModelIndex& i) const { return foaie_->sheet().data().column(i.column()).field; }
    FoaieEditabila* foaie_;
};

FoaieEditabila::FoaieEditabila(QWidget* parent, QVector<platform::ui::GridColumn> columns)
    : platform::ui::EditableSheet(parent, std::move(columns))
{
    setItemDelegate(new FoaieDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    latimiColoane(this);
}

void FoaieEditabila::setChoices(const QString& field, const QStringList& choices)
{
    choices_.insert(field, choices);
}

void FoaieEditabila::setChecked(const QString& field)
{
    checked_.insert(field);
}

void FoaieEditabila::setPicker(const QString& field)
{
    pickers_.insert(field);
}

int FoaieEditabila::columnOf(const QString& field) const
{
    // The cast lets the reading methods stay const although they go through sheet(); they must not
    // change anything through it.
    return const_cast<FoaieEditabila*>(this)->sheet().data().columnIndex(field);
}

int FoaieEditabila::rowCount() const
{
    return const_cast<FoaieEditabila*>(this)->sheet().rowCount();
}

void FoaieEditabila::setRowCount(int rows)
{
    if (rows != 0)
        return;
    sheet().data().clearRows();
    sheet().reset();
}

int FoaieEditabila::appendRow()
{
    const int r = sheet().data().appendRow();
    sheet().reset();
    // The model reset drops the current index, so the new row is made current again here.
    setCurrentIndex(sheet().index(r, 0));
    return r;
}

void FoaieEditabila::removeRowsAt(QList<int> rows)
{
    sheet().removeRows(std::move(rows));
}

QVariant FoaieEditabila::value(int row, const QString& field) const
{
    return const_cast<FoaieEditabila*>(this)->sheet().data().value(row, columnOf(field));
}

QString FoaieEditabila::text(int row, const QString& field) const
{
    const QVariant v = value(row, field);
    return v.isNull() ? QString() : v.toString();
}

int FoaieEditabila::integer(int row, const QString& field) const
{
    return value(row, field).toInt();
}

void FoaieEditabila::setValue(int row, const QString& field, const QVariant& value)
{
    sheet().data().setValue(row, columnOf(field), value);
    const QModelIndex i = sheet().index(row, columnOf(field));
    // The value went into the data behind the model, so the view learns of it only through this
    // signal. No editor is involved, hence cellTyped is not emitted again.
    emit sheet().dataChanged(i, i);
}

int FoaieEditabila::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

QString FoaieEditabila::currentField() const
{
    return currentIndex().isValid() ? const_cast<FoaieEditabila*>(this)->sheet().data().column(currentIndex().column()).field
                                    : QString();
}

QList<int> FoaieEditabila::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows << i.row();
    if (rows.isEmpty() && currentIndex().isValid())
        rows << currentIndex().row();
    // Selected indexes need not come in row order, and callers are promised ascending rows.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void FoaieEditabila::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && pickers_.contains(currentField())) {
        emit pickerRequested(currentRow(), currentField());
        return;
    }
    platform::ui::EditableSheet::keyPressEvent(e);
}

void FoaieEditabila::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QModelIndex i = indexAt(e->pos());
    if (i.isValid()) {
        const platform::ui::GridColumn& c = sheet().data().column(i.column());
        // An editable picker cell keeps the base double click and offers its picker on F1 only.
        if (pickers_.contains(c.field) && !c.editable) {
            // The cell becomes current before the signal, since receivers may write their answer
            // to the current row.
            setCurrentIndex(i);
            emit pickerRequested(i.row(), c.field);
            return;
        }
    }
    platform::ui::EditableSheet::mouseDoubleClickEvent(e);
}

} // namespace ledger
