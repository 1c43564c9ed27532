#pragma once
// The grid of this area's registers and entry windows: named as the window
// names it, several rows selectable.

#include "platform/ui/grid.h"

namespace setup {

inline platform::ui::Grid* registerGrid(QWidget* parent, const char* name, QVector<platform::ui::GridColumn> columns)
{
    auto* g = new platform::ui::Grid(parent, std::move(columns));
    g->setObjectName(QLatin1String(name));
    g->setMultiSelect(true);
    return g;
}

} // namespace setup
