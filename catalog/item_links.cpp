/*
 * Opens an item's MAPAREARTICOLE rows on the caller's query, and deletes chosen rows by ID inside
 * the shared write pattern.
 */
#include "catalog/item_links.h"

#include "catalog/item_rename.h"

#include "shell/core/write_pattern.h"

namespace catalog {

void openItemLinks(platform::db::Query& q, const QString& cod)
{
    q.setSql(QStringLiteral("select * from MAPAREARTICOLE where idprod=:idprod order by ID"));
    q.set("idprod", cod);
    q.open();
}

bool deleteItemLinks(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QList<int>& ids)
{
    return shell::ScrieInBaza(wTr, mesaje, kTitluDosarArticole, [&] {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("delete from MAPAREARTICOLE where ID = :ID"));
        // The statement is set once and only its parameter changes; an empty list runs no delete.
        for (int id : ids) {
            q.set("ID", id);
            q.execute();
        }
    });
}

} // namespace catalog
