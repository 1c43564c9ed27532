/*
 * Fills a 3 by 3 table of factors from UMTRANSFORM and answers lookups by unit name; until it is
 * loaded, every factor is 0.
 */
#include "catalog/length_units.h"

#include "platform/db/query.h"

namespace catalog {

int IndexUnitateLungime(const QString& um)
{
    // The comparison is exact: "CM" counts as metres.
    if (um == u"cm")
        return 1;
    if (um == u"mm")
        return 2;
    return 0;
}

void ConversiiLungime::IncarcaConversiiLungime(platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from UMTRANSFORM where TIP=0 "));
    for (q.open(); !q.eof(); q.next()) {
        const platform::db::Field unit2 = q.field(QStringLiteral("UNIT2"));
        // A row from "cm" to "mm" fills position [1][2]; a null factor becomes 0, just like a pair
        // with no row.
        factori_[IndexUnitateLungime(q.field(QStringLiteral("UM1")).asString())]
                [IndexUnitateLungime(q.field(QStringLiteral("UM2")).asString())] = unit2.isNull() ? 0.0 : unit2.asDouble();
    }
}

double ConversiiLungime::FactorConversieUM(const QString& DinUM, const QString& InUM) const
{
    return factori_[IndexUnitateLungime(DinUM)][IndexUnitateLungime(InUM)];
}

} // namespace catalog
