/*
 * Writes a chosen group onto a list of items. The two public functions differ in the columns they
 * set and the values they bind; writeOnItems runs the update for each code inside one
 * shell::ScrieInBaza call.
 */
#include "catalog/item_groups_apply.h"

#include "catalog/item_rename.h"

#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

namespace catalog {

namespace {

// One update per item, with the group's values bound by `bind`.
bool writeOnItems(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QStringList& coduri, const QString& set,
                  const std::function<void(platform::db::Query&)>& bind)
{
    return shell::ScrieInBaza(wTr, mesaje, kTitluDosarArticole, [&] {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("update PRODUSE set %1 where IDPROD = :COD").arg(set));
        for (const QString& cod : coduri) {
            bind(q);
            q.set("COD", cod);
            q.execute();
        }
    });
}

} // namespace

bool applyMainGroup(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QStringList& coduri, int idGrupa,
                    const QString& denumire)
{
    return writeOnItems(wTr, mesaje, coduri, QStringLiteral("GRUPA = :GRUPA, IDGRUPAP = :ID"), [&](platform::db::Query& q) {
        q.set("GRUPA", denumire.trimmed());
        q.set("ID", idGrupa);
    });
}

bool applySecondaryGroup(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QStringList& coduri,
                         const QString& denumire)
{
    // The name is trimmed as SalveazaGrupa trims it, so the two texts match.
    return writeOnItems(wTr, mesaje, coduri, QStringLiteral("GRUPAMATPRIME = :GRUPA"),
                        [&](platform::db::Query& q) { q.set("GRUPA", denumire.trimmed()); });
}

} // namespace catalog
