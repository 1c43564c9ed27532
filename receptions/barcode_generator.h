#pragma once
// Barcodes generated ahead of receptions for one item: a block of numbers
// reserved from the generator in one step, each written as prefix + number +
// suffix; the codes chosen for printing listed once per label.

#include "platform/db/query.h"

#include <QList>
#include <QPair>
#include <QString>

namespace receptions {

// The codes of the block: the first and the last number reserved.
QPair<qint64, qint64> generateItemBarcodes(platform::db::Transaction& wTr, const QString& idprod, int count,
                                           const QString& prefix, const QString& suffix);

// The codes with the item and supplier names; the allocated and cancelled ones too when `all`.
void prepareItemBarcodes(platform::db::Query& q, bool all);

// The print's rows (one TEMPDOC row per label copy, at least one per code)
// and the codes marked printed by `user`.
void queueBarcodeLabels(platform::db::Transaction& wTr, const QList<QPair<int, int>>& codesAndCopies, const QString& user);
// CODBARE and ARTICOL (item code and name) of each label of the print.
void prepareQueuedLabels(platform::db::Query& q);

} // namespace receptions
