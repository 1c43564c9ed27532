#pragma once
// Selecting rows of a shared grid as a user would, by their data rows.

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"

#include <QItemSelectionModel>

namespace admin::test {

// Selects the grid's data rows, the first one current.
inline void selecteaza(platform::ui::Grid& g, const QList<int>& randuri)
{
    QItemSelectionModel* s = g.view()->selectionModel();
    s->clearSelection();
    for (int r : randuri)
        s->select(g.model().indexOfDataRow(r), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    s->setCurrentIndex(g.model().indexOfDataRow(randuri.first()), QItemSelectionModel::NoUpdate);
}

} // namespace admin::test
