#include "stock/lot_maintenance.h"
#include "platform/db/query.h"

#include <QDateTime>

namespace stock {

void setLotBlocked(platform::db::Transaction& tr, int lotId, bool blocked, const QString& userFullName)
{
    platform::db::Query q(tr);
    if (blocked) {
        q.setSql(QStringLiteral("update INART set BLOCAT = 1 where ID = :ID"));
    } else {
        q.setSql(QStringLiteral("update INART set BLOCAT = 0, OPER_DEBLOC = :OPER, DATA_DEBLOC = :DATA, "
                                "ORA_DEBLOC = :ORA where ID = :ID"));
        const QDateTime now = QDateTime::currentDateTime();
        q.set("OPER", userFullName).set("DATA", now.date()).set("ORA", now.time());
    }
    q.set("ID", lotId);
    q.execute();
}

} // namespace stock
