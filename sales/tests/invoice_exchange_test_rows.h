#pragma once
// The rows a test reads back, each as "COLUMN=value" texts (numbers in their
// shortest form, null as "null"), so a table of expectations reads plainly.

#include "platform/db/query.h"

#include <QStringList>

namespace sales::test {

inline QList<QStringList> citesteRanduri(platform::db::Database& db, const QString& sql) {
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setRawSql(sql);
    QList<QStringList> out;
    for (q.execute(); !q.eof(); q.next()) {
        QStringList r;
        for (int i = 0; i < q.columnCount(); ++i) {
            const platform::db::Field f = q.field(i);
            QString v = f.isNull() ? QStringLiteral("null") : f.asString().trimmed();
            bool numar = false;
            const double d = v.toDouble(&numar);
            r << q.columnName(i) + u'=' + (numar && !v.isEmpty() ? QString::number(d, 'g', 15) : v);
        }
        out << r;
    }
    return out;
}

}  // namespace sales::test
