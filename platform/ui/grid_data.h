#pragma once
// The rows of a grid, stored by column with their types kept: numbers stay
// numbers for sorting, totals and export, texts sort in Romanian order.

#include "platform/ui/grid_column.h"
#include "platform/ui/romanian_collation.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <vector>

namespace platform::ui {

class GridData {
public:
    void setColumns(QVector<GridColumn> columns);   // drops every row
    const QVector<GridColumn>& columns() const { return columns_; }
    const GridColumn& column(int c) const { return columns_.at(c); }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    // By field name, case-insensitive; -1 when absent.
    int columnIndex(const QString& field) const;
    // Adds a column for a field the grid does not show (ids and the like); returns its index.
    int addHiddenColumn(const QString& field, ValueKind kind);

    int rowCount() const { return rows_; }
    void clearRows();
    void reserve(int rows);
    int appendRow();   // a row of empty values; its index
    void removeRow(int row);

    // Stored in the column's kind; a value that does not convert leaves the cell empty.
    void setValue(int row, int column, const QVariant& value);
    void setNull(int row, int column);
    QVariant value(int row, int column) const;   // typed; null for an empty cell
    bool isNull(int row, int column) const { return store_[static_cast<size_t>(column)].null[static_cast<size_t>(row)] != 0; }
    double number(int row, int column) const;    // numeric and tick columns; 0 when empty
    QString displayText(int row, int column) const;

    // Nulls first, then by kind: numbers by value, texts in Romanian order.
    int compare(int column, int rowA, int rowB) const;
    // The column's display texts folded for the filter row, kept until a value changes.
    const std::vector<QString>& foldedTexts(int column) const;

    // Changes on every write, so caches know when to rebuild.
    quint64 revision() const { return revision_; }

private:
    struct Store {
        std::vector<double> numbers;      // Number
        std::vector<qint64> integers;     // Integer, Boolean, Date (julian day), DateTime (ms), Time (ms)
        std::vector<QString> texts;       // Text
        std::vector<QByteArray> bytes;    // Picture
        std::vector<uint8_t> null;
        mutable std::vector<int> ranks;
        mutable std::vector<QString> folded;
        mutable quint64 ranksRevision = ~0ull, foldedRevision = ~0ull;
    };
    void resizeStore(Store& s, ValueKind kind, size_t rows);
    // Each text's place in Romanian order (equal for texts that sort alike), so
    // sorting and grouping compare whole numbers.
    const std::vector<int>& textRanks(int column) const;

    QVector<GridColumn> columns_;
    std::vector<Store> store_;
    int rows_ = 0;
    quint64 revision_ = 0;
};

// A display format applied to a number ("," thousands, "0.00"…); empty: shortest
// form with a decimal comma.
QString formatGridNumber(double value, const QString& format);

} // namespace platform::ui
