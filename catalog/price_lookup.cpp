/*
 * Finds one sales price with a single-row query, on the chosen list or, when `idLista` is 0, on
 * the default one.
 */
#include "catalog/price_lookup.h"

#include "platform/db/query.h"

namespace catalog {

std::optional<PretDinLista> CautaPretInLista(platform::db::Transaction& tr, const CererePret& c)
{
    // Only these fixed conditions enter the SQL text; the article itself is bound as :a.
    const QString potrivire = c.serviciu ? QStringLiteral("ISSERVICIU = 1 and DENUMIRE = :a")
                                         : QStringLiteral("ISSERVICIU = 0 and IDPROD = :a");
    platform::db::Query q(tr);
    if (c.idLista != 0) {
        q.setSql(QStringLiteral("select first 1 PRET, BAZAPRET from LISTEPRETURI(:l) where %1").arg(potrivire));
        q.set("l", c.idLista);
    } else {
        // the default list among those not archived, the earliest one should two claim it
        q.setSql(QStringLiteral("select first 1 PRET, BAZAPRET from LISTEPRETURI1 where IMPLICITA = 1 and ARHIVATA = 0 and %1 "
                                "order by IDLISTA, ID").arg(potrivire));
    }
    // An item code is trimmed before the comparison, a service name is compared as given.
    q.set("a", c.serviciu ? c.articol : c.articol.trimmed());
    q.open();
    if (q.eof())
        return std::nullopt;
    // A null price comes back as 0, so 0 means the line exists while nullopt means it does not.
    return PretDinLista{q.field(0).isNull() ? 0 : q.field(0).asDouble(), q.field(1).asString()};
}

} // namespace catalog
