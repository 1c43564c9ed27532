/*
 * Holds an editable sheet whose typed and pasted texts are converted by the column's kind before
 * they reach data_. parseCellText() does this for paste() and, through editedCellValue(), for
 * setData(). Both depend on one distinction: a null but valid QVariant empties the cell, an
 * invalid one means refusal and leaves the cell as it was. Single edits announce one cell, while
 * paste(), removeRows() and setColumns() reset the whole model. Code that writes through data()
 * has to call reset() afterwards.
 */
#include "platform/ui/sheet_model.h"

#include <QDate>
#include <QTime>
#include <algorithm>

namespace platform::ui {
namespace {

// "1.234,56" has its comma last, so the point goes and 1234.56 remains; "1,234.56" ends the same.
// A lone separator is taken as decimal: "1.234" is 1.234 for a number and refused for an integer.
QString normalisedNumber(QString t)
{
    t.remove(u' ');
    const qsizetype comma = t.lastIndexOf(u','), point = t.lastIndexOf(u'.');
    if (comma >= 0 && point >= 0) {
        // the last separator is the decimal one; the other groups thousands
        const QChar grouping = comma > point ? u'.' : u',';
        t.remove(grouping);
    }
    t.replace(u',', u'.');
    return t;
}

} // namespace

QVariant parseCellText(ValueKind kind, const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant(QMetaType(QMetaType::QString));   // null: an empty cell
    bool ok = false;
    switch (kind) {
    case ValueKind::Text:
        // The untrimmed text is kept; trimming only decides whether the cell is empty.
        return text;
    case ValueKind::Integer: {
        const qint64 v = normalisedNumber(t).toLongLong(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case ValueKind::Number: {
        const double v = normalisedNumber(t).toDouble(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case ValueKind::Boolean: {
        const QString u = t.toUpper();
        if (u == u"1" || u == u"T" || u == u"DA" || u == u"TRUE")
            return true;
        if (u == u"0" || u == u"F" || u == u"NU" || u == u"FALSE")
            return false;
        return {};
    }
    case ValueKind::Date: {
        QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
        // Ten characters are the date part, so an ISO date with a time after it converts too.
        if (!d.isValid())
            d = QDate::fromString(t.left(10), Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case ValueKind::DateTime: {
        QDateTime d = QDateTime::fromString(t, QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        if (!d.isValid())
            d = QDateTime::fromString(t, Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case ValueKind::Time: {
        const QTime v = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
        return v.isValid() ? QVariant(v) : QVariant();
    }
    case ValueKind::Picture:
        return {};
    }
    return {};
}

SheetModel::SheetModel(QObject* parent) : QAbstractTableModel(parent) {}

void SheetModel::setColumns(QVector<GridColumn> columns)
{
    beginResetModel();
    data_.setColumns(std::move(columns));
    endResetModel();
}

void SheetModel::reset()
{
    beginResetModel();
    endResetModel();
}

int SheetModel::paste(const QString& text, int row, int column)
{
    QStringList lines = text.split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    // Drops the line break that ends copied text. A blank line in the middle still counts as a row
    // and empties the first cell it meets.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return 0;
    beginResetModel();
    row = qMax(0, row);
    column = qMax(0, column);
    for (int i = 0; i < lines.size(); ++i) {
        // Pasting at row 5 of a three-row sheet appends rows 3, 4 and 5 before the first cell is
        // written.
        while (data_.rowCount() <= row + i)
            data_.appendRow();
        const QStringList cells = lines[i].split(u'\t');
        for (int k = 0; k < cells.size() && column + k < data_.columnCount(); ++k) {
            const QVariant v = parseCellText(data_.column(column + k).kind, cells[k]);
            if (v.isValid())
                data_.setValue(row + i, column + k, v);
        }
    }
    endResetModel();
    return static_cast<int>(lines.size());
}

void SheetModel::removeRows(QList<int> rows)
{
    // Highest first, so a removal does not shift the rows still to go. Duplicates are dropped
    // because removing 2 twice would also take the old row 3.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    beginResetModel();
    for (int r : rows)
        if (r >= 0 && r < data_.rowCount())
            data_.removeRow(r);
    endResetModel();
}

int SheetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : data_.rowCount();
}

int SheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : data_.columnCount();
}

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const GridColumn& col = data_.column(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // A Boolean cell shows just its tick, from CheckStateRole, without text beside it.
        return col.kind == ValueKind::Boolean ? QVariant() : QVariant(data_.displayText(index.row(), index.column()));
    case Qt::EditRole:
        return data_.displayText(index.row(), index.column());
    case Qt::CheckStateRole:
        if (col.kind != ValueKind::Boolean)
            return {};
        return data_.number(index.row(), index.column()) != 0 ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return QVariant(col.alignment());
    default:
        return {};
    }
}

// Typed values that are not strings pass through unconverted, so an editor's own type reaches the
// cell. A partly checked state counts as false.
QVariant editedCellValue(ValueKind kind, const QVariant& value, int role)
{
    if (role == Qt::CheckStateRole && kind == ValueKind::Boolean)
        return value.toInt() == Qt::Checked;
    if (role == Qt::EditRole)
        return value.typeId() == QMetaType::QString ? parseCellText(kind, value.toString()) : value;
    return {};
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const QVariant v = editedCellValue(data_.column(index.column()).kind, value, role);
    // Returning false tells the view that the edit was refused; an emptied cell is null but valid
    // and gets past this test.
    if (!v.isValid())
        return false;
    data_.setValue(index.row(), index.column(), v);
    emit dataChanged(index, index);
    return true;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < data_.columnCount() ? data_.column(section).caption : QString();
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A Boolean cell opens no text editor: views toggle it through CheckStateRole, which
    // editedCellValue() accepts for this kind alone.
    f |= data_.column(index.column()).kind == ValueKind::Boolean ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
}

} // namespace platform::ui
