#pragma once
// The issues and reservations of one lot as the current-stock window lists
// them, and what it does with consumption rows there: delete them (kept in
// OUTARTOLD), give one back to its lot and take it again from the oldest lots
// of the same lot code or item, and show the stock of a lot code or item.

#include "platform/db/query.h"

#include <QDate>
#include <QString>

#include <optional>

namespace stock {

// The lot's OUTART rows: issues (TIPIESIRE 0) or reservations (1).
void prepareLotIssues(platform::db::Query& q, int lotId, bool reservations);

// Copies the row to OUTARTOLD, then deletes it.
void deleteIssue(platform::db::Transaction& tr, int issueId);

// The stock (received - issued) of a lot code or an item in a warehouse;
// nullopt when it has no lot there (for an item: no positive stock).
std::optional<double> codeStock(platform::db::Transaction& tr, bool byLotCode, const QString& code, int warehouse);

// A consumption row as the re-allocation reads it.
struct IssueRow {
    int id = 0, lotId = 0, iddoc = 0, warehouse = 0, idcomanda = 0, idlucrare = 0;
    QString tipdocsir, idprod, codbare, nrdoc, denlucrare;
    double quantity = 0;
    QDate data;
};
std::optional<IssueRow> readIssue(platform::db::Transaction& tr, int issueId);

// Whether the row is re-allocated at all: a consumption whose lot code (or
// item) holds at least its quantity in its warehouse.
bool reallocatable(platform::db::Transaction& tr, const IssueRow& row, bool byLotCode);

// The quantity again from the oldest lots with stock of the lot code (or item)
// in the row's warehouse: whole lots while they do not cover the rest, the
// rest from the lot reached (the last one when they run out).
void reissueFromOldestLots(platform::db::Transaction& tr, const IssueRow& row, bool byLotCode);

} // namespace stock
