/*
 * Keeps item files in step with item codes across two databases that share no transaction. A
 * rename or delete asks filesMustFollow and, if so, calls queueFiles on its own company
 * transaction; carryFileRenames later applies the queued rows to the documents database and
 * removes them. The ids recorded in REDENUMIRIAPLICATE tell a repeated run which rows are already
 * applied.
 */
#include "catalog/item_files.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"

#include <QSet>
#include <vector>

namespace catalog {

namespace {

struct Waiting {
    int id;
    QString codVechi;
    // Empty for a deleted item: its files are removed, not moved.
    std::optional<QString> codNou;
};

std::vector<Waiting> waitingRows(platform::db::Transaction& tr)
{
    std::vector<Waiting> out;
    platform::db::Query q(tr);
    // Order matters for chained renames: with A to B queued before B to C, the files of A end at
    // C; in reverse they would stop at B.
    q.setSql(QStringLiteral("select ID, CODVECHI, CODNOU from REDENUMIRIFISIERE order by ID"));
    for (q.open(); !q.eof(); q.next()) {
        const platform::db::Field nou = q.field("CODNOU");
        out.push_back({q.field("ID").asInt(), q.field("CODVECHI").asString(),
                       nou.isNull() ? std::nullopt : std::optional<QString>(nou.asString())});
    }
    return out;
}

QSet<int> carriedIds(platform::db::Transaction& td)
{
    QSet<int> out;
    platform::db::Query q(td);
    q.setSql(QStringLiteral("select ID from REDENUMIRIAPLICATE"));
    for (q.open(); !q.eof(); q.next())
        out.insert(q.field("ID").asInt());
    return out;
}

// The files of one row, and its id recorded with them.
void carry(platform::db::Query& w, const Waiting& r)
{
    if (r.codNou) {
        w.setSql(QStringLiteral("update FISIEREARTICOLE set IDPROD = :NOU where IDPROD = :VECHI"));
        w.set("NOU", *r.codNou);
    } else {
        w.setSql(QStringLiteral("delete from FISIEREARTICOLE where IDPROD = :VECHI"));
    }
    w.set("VECHI", r.codVechi);
    w.execute();
    // Recorded in the transaction that moves the files, so the id is there exactly when the move
    // is.
    w.setSql(QStringLiteral("insert into REDENUMIRIAPLICATE (ID) values (:ID)"));
    w.set("ID", r.id);
    w.execute();
}

} // namespace

bool filesMustFollow(platform::db::Transaction& tr, platform::db::Database& docs, const QString& cod)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 ID from REDENUMIRIFISIERE"));
    q.open();
    // While rows wait, files of this item may still stand under an earlier code, so a search by
    // `cod` could miss them. With the documents database closed nothing can be searched; both
    // cases answer yes.
    if (!q.eof() || !docs.isOpen())
        return true;
    q.close();
    platform::db::Transaction td(docs);
    try {
        td.start(platform::db::Transaction::Access::ReadOnly);
        platform::db::Query f(td);
        f.setSql(QStringLiteral("select first 1 ID from FISIEREARTICOLE where IDPROD = :COD"));
        f.set("COD", cod);
        f.open();
        const bool are = !f.eof();
        f.close();
        td.commit();
        return are;
    } catch (const platform::db::DbError& e) {
        platform::db::logSkippedError("reading an item's files; they follow its code later", e);
        td.rollBackOrDrop();
        // An unneeded queue row changes no files, while a missing one would leave them under the
        // old code, so a failed read answers yes.
        return true;
    }
}

void queueFiles(platform::db::Transaction& tr, const QString& codVechi, const std::optional<QString>& codNou)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into REDENUMIRIFISIERE (CODVECHI, CODNOU) values (:VECHI, :NOU)"));
    q.set("VECHI", codVechi);
    if (codNou)
        q.set("NOU", *codNou);
    else
        q.setNull("NOU");
    q.execute();
}

bool carryFileRenames(platform::db::Database& db, platform::db::Database& docs)
{
    if (!db.isOpen() || !docs.isOpen())
        return false;
    platform::db::Transaction tc(db);
    platform::db::Transaction td(docs);
    try {
        const std::vector<Waiting> waiting = waitingRows(tc);
        if (waiting.empty()) {
            tc.commit();
            return true;
        }
        QSet<int> ids;
        for (const Waiting& r : waiting)
            ids.insert(r.id);
        // With rows 5 and 6 waiting and ids 4 and 5 recorded, record 4 is deleted, row 5 is not
        // applied again, row 6 is carried, and then both rows leave the queue.
        const QSet<int> carried = carriedIds(td);
        platform::db::Query w(td);
        // the record of a row removed since is spent
        for (int id : carried) {
            if (ids.contains(id))
                continue;
            w.setSql(QStringLiteral("delete from REDENUMIRIAPLICATE where ID = :ID"));
            w.set("ID", id);
            w.execute();
        }
        for (const Waiting& r : waiting)
            if (!carried.contains(r.id))
                carry(w, r);
        w.close();
        // The documents database commits first. If the company side then fails, the rows are still
        // queued and their recorded ids keep them from being applied twice; in the other order a
        // failure between the commits would lose the move.
        td.commit();
        platform::db::Query d(tc);
        d.setSql(QStringLiteral("delete from REDENUMIRIFISIERE where ID = :ID"));
        for (const Waiting& r : waiting) {
            d.set("ID", r.id);
            d.execute();
        }
        d.close();
        tc.commit();
        return true;
    } catch (const platform::db::DbError& e) {
        platform::db::logSkippedError("carrying item files to their new code; they stay waiting", e);
        td.rollBackOrDrop();
        tc.rollBackOrDrop();
        return false;
    }
}

} // namespace catalog
