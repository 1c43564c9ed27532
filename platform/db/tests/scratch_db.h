/*
 * Gives a test its own Firebird database in a temporary folder, opened and with table T and
 * generator G_T already committed. The member order matters: destruction runs backwards, so the
 * transaction ends before its database closes, and the folder is removed last.
 */
#pragma once
// A plain database with one table of every kind of column the program uses.

#include "platform/db/query.h"

#include <QTemporaryDir>

namespace platform::db::test {

struct ScratchDb {
    ScratchDb()
    {
        path = dir.filePath(QStringLiteral("scratch.fdb"));
        platform::db::Database::create(path);
        db.setPath(path);
        db.open();
        platform::db::Query q(tr);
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
    platform::db::Database db;
    platform::db::Transaction tr{db};
};

} // namespace platform::db::test
