#pragma once
// The columns of the item register: its list, the detail tab's captions and
// the links tab. The captions of the four item attributes are the company's
// own ("Atribut articol 1" to 4) when it set them.

#include "platform/ui/grid_column.h"
#include "shell/core/working_context.h"

#include <QList>
#include <QVector>
#include <utility>

namespace catalog {

QVector<platform::ui::GridColumn> itemListColumns(const shell::WorkingContext& ctx);
// The detail tab: (column of the item's row, caption), in the order shown.
QList<std::pair<QString, QString>> itemDetailCaptions(const shell::WorkingContext& ctx);
QVector<platform::ui::GridColumn> itemDetailColumns();
QVector<platform::ui::GridColumn> itemLinkColumns();

} // namespace catalog
