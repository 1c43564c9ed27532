#pragma once
// First column of the first row of a raw statement, read in its own transaction.

#include "platform/db/query.h"

namespace admin::test {

inline QString scalar(platform::db::Database& db, const QString& sql)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    return q.eof() ? QString() : q.field(0).asString();
}

} // namespace admin::test
