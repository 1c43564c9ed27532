#include "catalog/item_groups_apply.h"

#include "catalog/item_rename.h"

#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

namespace catalog {

bool applyMainGroup(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QStringList& coduri, int idGrupa,
                    const QString& denumire)
{
    return shell::ScrieInBaza(wTr, mesaje, kTitluDosarArticole, [&] {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("update PRODUSE set GRUPA = :GRUPA, IDGRUPAP = :ID where IDPROD = :COD"));
        for (const QString& cod : coduri) {
            q.set("GRUPA", denumire.trimmed());
            q.set("ID", idGrupa);
            q.set("COD", cod);
            q.execute();
        }
    });
}

bool applySecondaryGroup(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QStringList& coduri,
                         const QString& denumire)
{
    return shell::ScrieInBaza(wTr, mesaje, kTitluDosarArticole, [&] {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("update PRODUSE set GRUPAMATPRIME = :GRUPA where IDPROD = :COD"));
        for (const QString& cod : coduri) {
            q.set("GRUPA", denumire.trimmed());
            q.set("COD", cod);
            q.execute();
        }
    });
}

} // namespace catalog
