/*
 * Opens the query, takes its column names, copies each row into a memory buffer and closes the
 * query before returning the buffer.
 */
#include "shell/reports/query_rows.h"

#include "platform/db/query.h"

namespace shell {

std::unique_ptr<platform::report::RowBuffer> bufferQueryRows(platform::db::Query& query)
{
    query.open();
    QStringList fields;
    for (int i = 0; i < query.columnCount(); ++i)
        fields << query.columnName(i);
    auto rows = std::make_unique<platform::report::RowBuffer>(fields);
    // Reused for every record; each column is overwritten, so nothing carries over.
    QVector<QVariant> row(fields.size());
    for (; !query.eof(); query.next()) {
        for (int i = 0; i < fields.size(); ++i)
            row[i] = query.field(i).value();
        rows->addRow(row);
    }
    query.close();
    return rows;
}

} // namespace shell
