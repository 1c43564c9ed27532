/*
 * Groups the model's arranged rows by row and column key in one pass, then copies the result into
 * sorted order with totals. During the pass, keys get indexes in the order they are first met, and
 * sums is addressed by those indexes. One sample data row is kept for each key, so sorting can go
 * through GridData::compare rather than compare key texts. No rows give an empty table with a zero
 * grand total.
 */
#include "platform/ui/pivot_table.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace platform::ui {
namespace {

QString keyText(const GridData& d, int row, int column)
{
    return column < 0 ? QStringLiteral("Total") : d.displayText(row, column);
}

// the column key of a row: the fields across the top, outer first
QString columnKeyText(const GridData& d, int row, const PivotSetup& setup)
{
    QString key = keyText(d, row, setup.columnField);
    for (int f : setup.nestedColumnFields)
        key += QStringLiteral(" / ") + keyText(d, row, f);
    return key;
}

} // namespace

PivotTable computePivot(const GridModel& model, const PivotSetup& setup)
{
    const GridData& d = model.data();
    PivotTable t;
    QHash<QString, int> rowIndex, columnIndex;
    QVector<int> rowSample, columnSample;   // a data row standing for each key, to sort by
    QVector<QHash<int, double>> sums;

    for (int r : model.arrangedRows()) {
        // texts that differ only in letter case are one key, as in the grid's groups
        QStringList rowKey;
        for (int f : setup.rowFields)
            rowKey << keyText(d, r, f);
        // The separator keeps field boundaries in the key: without it ("a", "bc") and ("ab", "c")
        // would both join to "abc" and share a line. With no row fields the key is empty and all
        // rows fall on one line.
        const QString joinedRow = foldForMatch(rowKey.join(QChar(0x1F)));
        auto ri = rowIndex.find(joinedRow);
        if (ri == rowIndex.end()) {
            ri = rowIndex.insert(joinedRow, static_cast<int>(t.rowKeys.size()));
            t.rowKeys << rowKey;
            rowSample << r;
            sums.push_back({});
        }
        const QString columnKey = columnKeyText(d, r, setup);
        auto ci = columnIndex.find(foldForMatch(columnKey));
        if (ci == columnIndex.end()) {
            ci = columnIndex.insert(foldForMatch(columnKey), static_cast<int>(t.columnKeys.size()));
            t.columnKeys << columnKey;
            columnSample << r;
        }
        sums[*ri][*ci] += setup.total == Total::Count ? 1.0 : d.number(r, setup.valueField);
    }

    QVector<int> rowOrder(t.rowKeys.size()), columnOrder(t.columnKeys.size());
    std::iota(rowOrder.begin(), rowOrder.end(), 0);
    std::iota(columnOrder.begin(), columnOrder.end(), 0);
    std::stable_sort(rowOrder.begin(), rowOrder.end(), [&](int a, int b) {
        for (int f : setup.rowFields)
            if (const int c = d.compare(f, rowSample[a], rowSample[b]); c != 0)
                return c < 0;
        return false;
    });
    if (setup.columnField >= 0)
        std::stable_sort(columnOrder.begin(), columnOrder.end(), [&](int a, int b) {
            if (const int c = d.compare(setup.columnField, columnSample[a], columnSample[b]); c != 0)
                return c < 0;
            for (int f : setup.nestedColumnFields)
                if (const int c = d.compare(f, columnSample[a], columnSample[b]); c != 0)
                    return c < 0;
            return false;
        });

    // rowOrder and columnOrder hold first-met indexes, which is why t and sums are read through
    // them. For A/X 10, A/Y 5 and B/X 2 the lines are {10, 5} and {2, 0}, the row totals 15 and 2,
    // the column totals 12 and 5, and the grand total 17.
    PivotTable sorted;
    for (int c : columnOrder)
        sorted.columnKeys << t.columnKeys[c];
    sorted.columnTotals.fill(0, columnOrder.size());
    for (int r : rowOrder) {
        sorted.rowKeys << t.rowKeys[r];
        QVector<double> line;
        double rowTotal = 0;
        for (int k = 0; k < columnOrder.size(); ++k) {
            // A pair of keys with no data row has no entry in sums, and value() gives 0 for it.
            const double v = sums[r].value(columnOrder[k]);
            line << v;
            rowTotal += v;
            sorted.columnTotals[k] += v;
        }
        sorted.cells << line;
        sorted.rowTotals << rowTotal;
        sorted.grandTotal += rowTotal;
    }
    return sorted;
}

} // namespace platform::ui
