#pragma once
// The user tables of a database as "TABLE.COLUMN type/length/scale" lines, to
// compare two databases' structure.

#include "platform/db/query.h"

#include <QStringList>

namespace admin::test {

// Columns of every table of a database: "TABLE.COLUMN type" lines.
inline QStringList structura(platform::db::Database& db, const QString& farSufix)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select trim(rf.rdb$relation_name) as t, trim(rf.rdb$field_name) as c, f.rdb$field_type "
                            "as ft, f.rdb$field_length as fl, f.rdb$field_scale as fs from rdb$relation_fields rf join "
                            "rdb$fields f on f.rdb$field_name = rf.rdb$field_source where rf.rdb$system_flag = 0 "
                            "order by 1, 2"));
    QStringList out;
    for (q.open(); !q.eof(); q.next()) {
        const QString t = q.field(QStringLiteral("T")).asString();
        if (t.endsWith(farSufix))
            continue;
        out << t + QLatin1Char('.') + q.field(QStringLiteral("C")).asString() + QLatin1Char(' ') +
                   q.field(QStringLiteral("FT")).asString() + QLatin1Char('/') + q.field(QStringLiteral("FL")).asString() +
                   QLatin1Char('/') + q.field(QStringLiteral("FS")).asString();
    }
    return out;
}

} // namespace admin::test
