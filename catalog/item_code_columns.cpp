/*
 * Reads the list of item code columns with one query on the caller's transaction and builds a new
 * vector on each call, so changes visible to that transaction are picked up.
 */
#include "catalog/item_code_columns.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"

namespace catalog {

std::vector<ItemCodeColumn> itemCodeColumns(platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    // Firebird stores unquoted names in upper case, hence the upper() on the listed names.
    q.setSql(QStringLiteral(
        "select trim(c.TABELA) as TABELA, trim(c.COLOANA) as COLOANA, c.PROPRII from COLOANECODARTICOL c "
        "where exists (select 1 from RDB$RELATION_FIELDS f "
        "              where f.RDB$RELATION_NAME = upper(c.TABELA) and f.RDB$FIELD_NAME = upper(c.COLOANA)) "
        "order by 1, 2"));
    std::vector<ItemCodeColumn> out;
    for (q.open(); !q.eof(); q.next()) {
        out.push_back({platform::db::checkedIdentifier(q.field("TABELA").asString().toUpper()),
                       platform::db::checkedIdentifier(q.field("COLOANA").asString().toUpper()),
                       q.field("PROPRII").asInt() != 0});
    }
    return out;
}

} // namespace catalog
