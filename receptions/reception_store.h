#pragma once
// The main unit of the save, on a transaction the caller started and commits:
// the header row, one lot per line (new, updated or replaced), the links of
// new lots, the justification and the stocktaking rows.

#include "platform/db/transaction.h"
#include "receptions/reception.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QVariant>

namespace receptions {

struct StoreStamp {
    QString user;               // OPERATOR
    QDateTime now;
};

// The columns and values a new lot of this line is inserted with (its id
// already drawn into the line).
QList<QPair<QString, QVariant>> newLotRow(const ReceptionLine& l, const ReceptionHeader& h, int position,
                                          const StoreStamp& stamp);

// New reception (mode 1): draws the header key into the header and each lot id
// into its line.
void storeNewReception(Reception& r, platform::db::Transaction& wTr, const StoreStamp& stamp);

// Modification (mode 2): the kept-markers must have been cleared first
// (clearKeptMarkers, committed); lots of removed lines are deleted.
void storeModifiedReception(Reception& r, platform::db::Transaction& wTr, const StoreStamp& stamp);
void clearKeptMarkers(platform::db::Transaction& wTr, int idDocTmp);

} // namespace receptions
