/*
 * Writes and deletes a supplier's item discounts in DISCOUNTPROD on the caller's transaction,
 * reusing one statement for the whole list.
 */
#include "catalog/supplier_discounts.h"

#include "platform/db/query.h"

namespace catalog {

void SalveazaDiscounturi(platform::db::Transaction& wTrans, int idPartener, const QList<DiscountLine>& linii)
{
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("update or insert into DISCOUNTPROD (IDPARTENER, IDPROD, DISCOUNT) values (:P, :IDPROD, :D) "
                            "matching (IDPARTENER, IDPROD)"));
    for (const DiscountLine& l : linii) {
        // Tests for a missing value, not for zero: an empty cell leaves the discount already
        // stored for that item as it was, while 0 would be written.
        if (!l.discount)
            continue;
        q.set("P", idPartener).set("IDPROD", l.idProd).set("D", *l.discount);
        q.execute();
    }
}

void StergeDiscounturi(platform::db::Transaction& wTrans, const QList<int>& ids)
{
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("delete from DISCOUNTPROD where ID = :ID"));
    for (int id : ids) {
        q.set("ID", id);
        q.execute();
    }
}

bool discountAccepted(double value)
{
    return value != 0;
}

} // namespace catalog
