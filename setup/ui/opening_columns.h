#pragma once
// The four amount columns of the opening-balance grids (opening balance debit
// and credit, previous turnovers debit and credit): two decimals with
// thousands separators, typed in place, summed in the footer.

#include "platform/ui/grid_column.h"

#include <QStringList>
#include <QVector>

namespace setup {

QVector<platform::ui::GridColumn> openingAmountColumns(const QStringList& fields, const QStringList& captions);

} // namespace setup
