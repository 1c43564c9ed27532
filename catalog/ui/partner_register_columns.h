#pragma once
// The columns of the partner register's grids, with their captions; the
// partner grid starts with the columns users look at first and offers the rest.

#include "platform/ui/grid_column.h"

#include <QVector>

namespace catalog {

QVector<platform::ui::GridColumn> partnerColumns();
QVector<platform::ui::GridColumn> bankAccountColumns();
QVector<platform::ui::GridColumn> contactPersonColumns();
QVector<platform::ui::GridColumn> branchColumns();
QVector<platform::ui::GridColumn> balanceRowColumns();
QVector<platform::ui::GridColumn> alertColumns();
QVector<platform::ui::GridColumn> discountColumns();
QVector<platform::ui::GridColumn> partnerFileColumns();
QVector<platform::ui::GridColumn> statementAccountColumns();
QVector<platform::ui::GridColumn> smsStatusColumns();

} // namespace catalog
