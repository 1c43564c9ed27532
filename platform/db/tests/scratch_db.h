#pragma once
// A plain database with one table of every kind of column the program uses.

#include "platform/db/query.h"

#include <QTemporaryDir>

namespace kdb_test {

struct ScratchDb {
    ScratchDb()
    {
        path = dir.filePath(QStringLiteral("scratch.fdb"));
        kdb::Database::create(path);
        db.setPath(path);
        db.open();
        kdb::Query q(tr);
        q.setRawSql(QStringLiteral(
            "create table T (ID integer not null primary key, S varchar(20), C char(3),"
            " N numeric(15,2), D double precision, DT date, TM time, TS timestamp,"
            " B blob sub_type 0, TX blob sub_type text, BIG bigint, PARENT integer references T(ID))"));
        q.execute();
        q.setRawSql(QStringLiteral("create generator G_T"));
        q.execute();
        tr.commit();
    }
    QTemporaryDir dir;
    QString path;
    kdb::Database db;
    kdb::Transaction tr{db};
};

} // namespace kdb_test
