/*
 * Upserts one contariproduse row for each (item, account) pair, matched on item and warehouse, so
 * a later pair for the same item overwrites the earlier one; the transaction is neither started
 * nor committed here.
 */
#include "receptions/accounting_reception_default_accounts.h"

#include "platform/db/query.h"

namespace receptions {

void salveazaConturiImplicite(platform::db::Transaction& tr, const QList<std::pair<QString, int>>& conturi, int idGestiune)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("update or insert into  contariproduse (IDPROD,CONTRECEPTIE,IDGESTIUNE) "
                            "values (:IDPROD,:CONTRECEPTIE,:IDGESTIUNE) matching (idprod,IDGESTIUNE) "));
    for (const auto& [idprod, cont] : conturi) {
        q.set("IDPROD", idprod);
        q.set("CONTRECEPTIE", cont);
        q.set("IDGESTIUNE", idGestiune);
        q.execute();
    }
}

} // namespace receptions
