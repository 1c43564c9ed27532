#include "platform/testing/damaged_databases.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::testing {

namespace {

// Rows of a new table (random, so not compressed) fill the free pages and
// then new ones at the end of the file; cutting the file back to its size
// before them loses rows that attaching never reads.
void cutNewestPages(const QString& path)
{
    platform::db::Database db(path);
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setRawSql(QStringLiteral("create table KT_UMPLUTURA (S varchar(1000))"));
    q.execute();
    tr.commit();
    const qint64 before = QFileInfo(path).size();
    q.setRawSql(QStringLiteral("execute block as declare i integer = 0; begin while (i < 2000) do begin insert into "
                               "KT_UMPLUTURA values (lpad('', 900, uuid_to_char(gen_uuid()))); i = i + 1; end end"));
    while (QFileInfo(path).size() <= before) {
        q.execute();
        tr.commit();
    }
    // the engine may grow the file ahead of its pages: one more batch puts rows
    // past the cut for certain
    q.execute();
    tr.commit();
    q.close();
    db.close();
    QFile(path).resize(before);
}

} // namespace

void damageDatabase(const QString& path, Damage how)
{
    if (how == Damage::Truncated) {
        cutNewestPages(path);
        return;
    }
    QFile::remove(path);
    if (how == Damage::Directory) {
        QDir().mkpath(path);
    } else if (how != Damage::Missing) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        if (how == Damage::NotADatabase)
            f.write("[CALE]\nuseri=nu sunt o baza de date\n");
    }
}

} // namespace platform::testing
