#pragma once
// First column of the first row of a raw statement, read in its own transaction.

#include "platform/db/query.h"

namespace admin_test {

inline QString scalar(kdb::Database& db, const QString& sql)
{
    kdb::Transaction tr(db);
    kdb::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    return q.eof() ? QString() : q.field(0).asString();
}

} // namespace admin_test
