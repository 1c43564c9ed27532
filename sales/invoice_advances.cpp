/*
 * Reads a client's received advances, oldest first, and works out in the query itself what is
 * still left of each.
 */
#include "sales/invoice_advances.h"

#include "platform/db/query.h"

namespace sales {

QList<AvansRamas> avansuriRamase(platform::db::Transaction& tr, int idPartener)
{
    platform::db::Query q(tr);
    // Reversals are rows of the same table, tied to their advance by IDAVANS, and are added, so
    // they carry negative amounts: 1000 with reversals of -400 leaves 600. An advance without
    // reversals keeps its full amount through coalesce. One fully reversed in lei drops out.
    q.setSql(QStringLiteral(
        "select a.ID, a.NRDOC, a.EXPLICATII, a.PRETUNITAR, a.PRETINVALUTA, "
        "a.SUMAAVANS + coalesce(s.SUMA, 0) as RAMASRON, a.SUMAAVANSVALUTA + coalesce(s.VALUTA, 0) as RESTVAL, "
        "a.CANTITATE + coalesce(s.CANT, 0) as CANTRAM "
        "from AVANSURICONTABILE a left join (select IDAVANS, sum(SUMAAVANS) as SUMA, sum(SUMAAVANSVALUTA) as VALUTA, "
        "sum(CANTITATE) as CANT from AVANSURICONTABILE where ISSTORNO = 1 group by IDAVANS) s on s.IDAVANS = a.ID "
        "where a.IDPARTENER = :idpart and a.TIPAVANS = 'Primit' and coalesce(a.ISSTORNO, 0) = 0 "
        "and a.SUMAAVANS + coalesce(s.SUMA, 0) > 0 order by a.DATA, a.ID"));
    q.set("idpart", idPartener);
    QList<AvansRamas> out;
    for (q.execute(); !q.eof(); q.next())
        out << AvansRamas{q["ID"].asInt(), q["NRDOC"].asString().trimmed(), q["EXPLICATII"].asString(),
                          q["RAMASRON"].asDouble(), q["RESTVAL"].asDouble(), q["CANTRAM"].asDouble(),
                          q["PRETUNITAR"].asDouble(), q["PRETINVALUTA"].asDouble()};
    return out;
}

} // namespace sales
