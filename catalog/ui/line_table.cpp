/*
 * Sets up a table whose column 0 numbers the rows and whose other columns follow the caller's
 * list, shifted by one. Adding and removing a line both end in a renumbering, so the numbers run
 * from 1 without gaps. The text of the cells can also be taken as one string, to compare before
 * and after editing.
 */
#include "catalog/ui/line_table.h"

#include <QHeaderView>

namespace catalog {

LineTable::LineTable(QWidget* parent, const QString& numberCaption, const QVector<LineColumn>& columns)
    : QTableWidget(parent)
{
    setColumnCount(static_cast<int>(columns.size()) + 1);
    QStringList captions{numberCaption};
    for (const LineColumn& c : columns)
        captions << c.caption;
    setHorizontalHeaderLabels(captions);
    verticalHeader()->setVisible(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    resizeColumnToContents(0);
    for (int i = 0; i < columns.size(); ++i) {
        // The wider of the two, so the caption fits: 120 with a header hint of 150 gives 150.
        setColumnWidth(i + 1, std::max(columns[i].width, horizontalHeader()->sectionSizeHint(i + 1)));
        setColumnHidden(i + 1, columns[i].hidden);
    }
}

int LineTable::addLine()
{
    const int r = rowCount();
    insertRow(r);
    // Filled at once, because renumber() uses the item of column 0 without a null check.
    for (int c = 0; c < columnCount(); ++c)
        setItem(r, c, new QTableWidgetItem);
    // Without the editable flag the number cannot be typed over.
    item(r, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    renumber();
    setCurrentCell(r, 1);
    return r;
}

void LineTable::removeCurrentLine()
{
    if (currentRow() < 0)
        return;
    removeRow(currentRow());
    renumber();
}

QString LineTable::text(int row, int column) const
{
    const QTableWidgetItem* i = item(row, column);
    return i ? i->text().trimmed() : QString();
}

void LineTable::setText(int row, int column, const QString& text)
{
    if (!item(row, column))
        setItem(row, column, new QTableWidgetItem);
    item(row, column)->setText(text);
}

QString LineTable::state() const
{
    QStringList cells;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            cells << text(r, c);
    // The separator keeps "ab", "c" distinct from "a", "bc".
    return cells.join(u'\x1f');
}

void LineTable::renumber()
{
    for (int r = 0; r < rowCount(); ++r)
        item(r, 0)->setText(QString::number(r + 1));
}

} // namespace catalog
