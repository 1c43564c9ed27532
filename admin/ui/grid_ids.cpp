/*
 * Reads and positions grid rows by the key in their "ID" column, and orders selected rows for
 * removal.
 */
#include "admin/ui/grid_ids.h"
#include "platform/ui/grid.h"

#include <algorithm>

namespace admin {

namespace {
const QString kId = QStringLiteral("ID");
}

platform::ui::GridColumn ColoanaId()
{
    return platform::ui::GridColumn(kId, kId, platform::ui::ValueKind::Integer).hidden(false);
}

int IdCurent(const platform::ui::Grid& grila)
{
    const QVariant id = grila.currentValue(kId);
    // A null value would convert to 0, which could pass for a key, so it becomes -1.
    return id.isNull() ? -1 : id.toInt();
}

QList<int> IdSelectate(const platform::ui::Grid& grila)
{
    QList<int> ids;
    for (int r : grila.selectedRows())
        ids << grila.value(r, kId).toInt();
    return ids;
}

bool Pozitioneaza(platform::ui::Grid& grila, int id)
{
    return grila.positionOn(kId, QVariant(qint64(id)));
}

QList<int> RanduriDeSters(const platform::ui::Grid& grila)
{
    QList<int> randuri = grila.selectedRows();
    // Rows 1, 4, 2 come out as 4, 2, 1: removing 4 leaves 2 and 1 where they were.
    std::sort(randuri.begin(), randuri.end(), std::greater<>());
    return randuri;
}

} // namespace admin
