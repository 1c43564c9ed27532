/*
 * Selects from PLIERE_IESIRILOT in one short transaction, then commits and returns its count, or
 * rolls back and logs a warning on failure.
 */
#include "stock/lot_issue_totals.h"
#include "platform/db/query.h"

#include <QDebug>

namespace stock {

int foldLotIssueTotals(platform::db::Database& db)
{
    platform::db::Transaction tr(db);
    try {
        platform::db::Query q(tr);
        q.setRawSql(QStringLiteral("select LOTURI from PLIERE_IESIRILOT"));
        q.execute();
        // Read while the row is still open, before the close and commit.
        const int lots = q.eof() ? 0 : q.field(0).asInt();
        q.close();
        tr.commit();
        return lots;
    } catch (const std::exception& e) {
        if (tr.inTransaction())
            tr.rollBackOrDrop();
        qWarning() << "lot issue totals not folded:" << e.what();
        return 0;
    }
}

} // namespace stock
