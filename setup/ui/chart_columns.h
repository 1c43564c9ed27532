#pragma once
// The grid columns the chart register and the chart picker share.

#include "platform/ui/grid_column.h"

#include <QVector>

namespace setup {

// "Simbol cont" (with the count of rows) to "Balanta sinterica".
QVector<platform::ui::GridColumn> chartLeadingColumns();
// "Sold initial debitor" to "Sold final creditor", shown as ",0.00".
QVector<platform::ui::GridColumn> chartAmountColumns();
// The row's id: hidden and not offered to the column chooser.
platform::ui::GridColumn chartIdColumn();

} // namespace setup
