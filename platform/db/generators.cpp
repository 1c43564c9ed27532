/*
 * Reads or advances a generator through a one-row select; its name cannot travel as a parameter,
 * so checkedIdentifier tests it before it enters the SQL text.
 */
#include "platform/db/generators.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"

namespace platform::db {

qint64 generatorValue(Database& db, Transaction& tr, const QString& generator, qint64 step)
{
    Query q(tr);
    q.setRawSql(QStringLiteral("select gen_id(%1, %2) from RDB$DATABASE").arg(checkedIdentifier(generator)).arg(step));
    q.execute();
    return q.field(0).asInt64();
}

} // namespace platform::db
