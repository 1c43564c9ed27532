#include "platform/testing/damaged_databases.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kt {

namespace {

void run(kdb::Database& db, const QString& sql)
{
    kdb::Transaction tr(db);
    kdb::Query q(db, tr);
    q.setSql(sql, true);
    q.execute();
    q.close();
    tr.commit();
}

// Rows of a new table (random, so not compressed) fill the free pages and
// then new ones at the end of the file; cutting the file back to its size
// before them loses rows that attaching never reads.
void cutNewestPages(const QString& path)
{
    kdb::Database db(path);
    db.open();
    run(db, QStringLiteral("create table KT_UMPLUTURA (S varchar(1000))"));
    const qint64 before = QFileInfo(path).size();
    while (QFileInfo(path).size() <= before)
        run(db, QStringLiteral("execute block as declare i integer = 0; begin while (i < 2000) do begin insert into "
                               "KT_UMPLUTURA values (lpad('', 900, uuid_to_char(gen_uuid()))); i = i + 1; end end"));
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

} // namespace kt
