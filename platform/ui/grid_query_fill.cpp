/*
 * Copies an open query into a GridData and closes it. Fields are matched to grid columns once, the
 * unmatched ones get a hidden column when the first row is at hand, and then each row is appended
 * value by value.
 */
#include "platform/ui/grid_query_fill.h"
#include "platform/db/query.h"
#include "platform/ui/grid_data.h"

#include <vector>

namespace platform::ui {
namespace {

ValueKind kindOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return ValueKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return ValueKind::Number;
    case QMetaType::QDate:
        return ValueKind::Date;
    case QMetaType::QDateTime:
        return ValueKind::DateTime;
    case QMetaType::QTime:
        return ValueKind::Time;
    case QMetaType::Bool:
        return ValueKind::Boolean;
    case QMetaType::QByteArray:
        return ValueKind::Picture;
    default:
        return ValueKind::Text;
    }
}

} // namespace

void fillFromQuery(GridData& data, platform::db::Query& query)
{
    // Runs before the query is looked at, so a query that is not open leaves the grid without
    // rows.
    data.clearRows();
    const int fields = query.isOpen() ? query.columnCount() : 0;
    std::vector<int> target(static_cast<size_t>(fields), -1);
    for (int f = 0; f < fields; ++f)
        target[static_cast<size_t>(f)] = data.columnIndex(query.columnName(f));
    for (bool first = true; query.isOpen() && !query.eof(); query.next(), first = false) {
        // A hidden column takes its kind from the first row's value, so it can't be added earlier;
        // a query without rows adds none.
        if (first)
            for (int f = 0; f < fields; ++f)
                if (target[static_cast<size_t>(f)] < 0)
                    target[static_cast<size_t>(f)] = data.addHiddenColumn(query.columnName(f), kindOf(query.field(f).value()));
        const int row = data.appendRow();
        for (int f = 0; f < fields; ++f)
            data.setValue(row, target[static_cast<size_t>(f)], query.field(f).value());
    }
    query.close();
}

} // namespace platform::ui
