/*
 * Couples a table view to a sheet model created as its child and turns paste and row removal into
 * calls on that model. Both take their place from the view's selection or current cell, while the
 * model does the changing.
 */
#include "platform/ui/editable_sheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace platform::ui {

EditableSheet::EditableSheet(QWidget* parent, QVector<GridColumn> columns)
    : QTableView(parent), model_(new SheetModel(this))
{
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    if (!columns.isEmpty()) {
        model_->setColumns(columns);
        for (int c = 0; c < columns.size(); ++c) {
            horizontalHeader()->resizeSection(c, columns[c].width);
            setColumnHidden(c, !columns[c].visible);
        }
    }
}

void EditableSheet::pasteClipboard()
{
    const QModelIndex at = currentIndex();
    // With no current cell the paste starts at row rowCount(), column 0: in a sheet of 3 rows that
    // is index 3, just past the last one.
    model_->paste(QGuiApplication::clipboard()->text(), at.isValid() ? at.row() : model_->rowCount(),
                  at.isValid() ? at.column() : 0);
}

void EditableSheet::removeSelectedRows()
{
    QList<int> rows;
    // A row comes up once per selected cell, so the list can hold duplicates: two cells picked in
    // row 4 give 4, 4.
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        rows << i.row();
    if (rows.isEmpty() && currentIndex().isValid())
        rows << currentIndex().row();
    model_->removeRows(rows);
}

void EditableSheet::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste)) {
        pasteClipboard();
        return;
    }
    QTableView::keyPressEvent(e);
}

} // namespace platform::ui
