#pragma once
// A pivot of a grid's rows for the analysis windows: the distinct values of some
// fields down the side, of one field across the top, and in each cell the sum (or
// count) of a value field over the rows the filter keeps, with row, column and
// grand totals. Keys follow the grid's order (Romanian order for texts).

#include "platform/ui/grid_model.h"

#include <QStringList>
#include <QVector>

namespace platform::ui {

struct PivotSetup {
    QVector<int> rowFields;     // data columns down the side
    int columnField = -1;       // data column across the top; -1 for a single "Total" column
    int valueField = -1;        // summed column; ignored when counting
    Total total = Total::Sum;   // Sum or Count
    QVector<int> nestedColumnFields = {};   // further fields across the top, under columnField
};

struct PivotTable {
    QVector<QStringList> rowKeys;   // one text per row field
    QStringList columnKeys;
    QVector<QVector<double>> cells; // [row][column]
    QVector<double> rowTotals, columnTotals;
    double grandTotal = 0;
};

PivotTable computePivot(const GridModel& model, const PivotSetup& setup);

} // namespace platform::ui
