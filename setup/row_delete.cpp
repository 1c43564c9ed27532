/*
 * Deletes rows of any table by an integer key, one execution per key within a single write
 * transaction.
 */
#include "setup/row_delete.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

namespace setup {

bool deleteRows(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QString& title, const QString& table,
                const QString& keyColumn, const QList<int>& keys)
{
    return shell::ScrieInBaza(wTrans, messages, title, [&] {
        platform::db::Query q(wTrans);
        // Names cannot be bound, so both are checked before splicing; a key without a row deletes
        // nothing.
        q.setSql(QStringLiteral("delete from %1 where %2 = :k")
                     .arg(platform::db::checkedIdentifier(table), platform::db::checkedIdentifier(keyColumn)));
        for (int key : keys) {
            q.set("k", key);
            q.execute();
            q.close();
        }
    });
}

} // namespace setup
