/*
 * Opens a caller's query on one item joined with its three unit names.
 */
#include "catalog/item_details.h"

namespace catalog {

void openItemDetails(platform::db::Query& q, const QString& cod)
{
    // Left joins, so an item without a secondary or delivery unit still gives its row.
    q.setSql(QStringLiteral("select p.*, u.DENUMIRE as UM, us.DENUMIRE as UMSEC, ul.DENUMIRE as UMLIV from PRODUSE p "
                            "left join UM u on u.IDUM = p.IDUM left join UM us on us.IDUM = p.IDUMSEC "
                            "left join UM ul on ul.IDUM = p.IDUMLIV where p.IDPROD = :COD"));
    q.set("COD", cod);
    q.open();
}

} // namespace catalog
