#pragma once
// The two registers outside the stock fed from a reception's lots: the goods
// received without a transfer document (REGISTRUNONTRASFER) and the
// production stock's entries (INTRARISTOC). One reception per call, on the
// caller's transaction.

#include "platform/db/transaction.h"

#include <QDateTime>
#include <QString>

namespace receptions {

// Adds the reception's lots unless it is registered already; false when it was.
bool addToNonTransfer(platform::db::Transaction& wTr, int idDocTmp, const QString& user, const QDateTime& now);
void removeFromNonTransfer(platform::db::Transaction& wTr, int idDocTmp);

// Copies the lots into the production stock unless they are there already
// (replace: the rows are copied again from the current lots); false when skipped.
bool addToProductionStock(platform::db::Transaction& wTr, int idDocTmp, bool replace, const QString& user,
                          const QDateTime& now);
void removeFromProductionStock(platform::db::Transaction& wTr, int idDocTmp);

} // namespace receptions
