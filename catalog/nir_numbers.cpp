/*
 * Opens the RECEPTII list, filtered by a prefix of the NIR or document number; the parameter is
 * bound only when there is a condition, since otherwise the SQL does not name it.
 */
#include "catalog/nir_numbers.h"
#include "catalog/name_prefix.h"

namespace catalog {

void openNirList(platform::db::Query& q, NirSearch by, const QString& search)
{
    const PrefixCondition prefix =
        prefixCondition(by == NirSearch::NrNir ? QStringLiteral("NRNIR") : QStringLiteral("NRDOC"), QStringLiteral("cauta"), search);
    q.setSql(QStringLiteral("select * from RECEPTII") + (prefix.sql.isEmpty() ? QString() : QStringLiteral(" where ") + prefix.sql) +
             QStringLiteral(" order by IDDOC"));
    if (!prefix.sql.isEmpty())
        q.set("cauta", prefix.value);
    q.open();
}

} // namespace catalog
