/*
 * Compares the format numbers recorded in Firebird's system tables with each table's current one,
 * and throws when a higher number was left over.
 */
#include "platform/db/leftover_formats.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace platform::db {

QStringList tablesWithLeftoverFormats(Database& db)
{
    Transaction tr(db);
    Query q(tr);
    // A table at format 4 with a row for format 5 is reported. distinct lists it once even with
    // several such rows, and trim removes the blank padding of system names.
    q.setSql(QStringLiteral("select distinct trim(r.rdb$relation_name) as t from rdb$relations r "
                            "join rdb$formats f on f.rdb$relation_id = r.rdb$relation_id "
                            "where f.rdb$format > r.rdb$format order by 1"));
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.field(QStringLiteral("T")).asString();
    // The cursor is closed before the commit that ends its transaction.
    q.close();
    tr.commit();
    return out;
}

void refuseLeftoverFormats(Database& db)
{
    const QStringList tables = tablesWithLeftoverFormats(db);
    if (tables.isEmpty())
        return;
    throw DbError(0, QStringLiteral("Baza de date %1 a ramas cu o modificare de structura intrerupta (tabelele %2), "
                                    "pe care o noua modificare le-ar strica. Faceti o copie de siguranta a bazei de date "
                                    "(gbak -b), restaurati-o (gbak -c) si deschideti copia restaurata.")
                         .arg(db.path(), tables.join(QStringLiteral(", "))));
}

} // namespace platform::db
