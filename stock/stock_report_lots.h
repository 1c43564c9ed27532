#pragma once
// The lot reports over two date windows or a period: goods received that had
// no issue, the volume received, the lot of each item's last price, and the
// opening, entries, issues and closing of the lots for an entry and an issue window.

#include "platform/db/query.h"

#include <QDate>
#include <QStringList>

namespace stock {

struct TwoWindows {
    QDate entriesFrom, entriesTo, issuesFrom, issuesTo;
};

// TForm52: per item (byDocument: per receipt document and item) the goods
// received in the entry window with no issue in the issue window.
void prepareStocksWithoutMovement(platform::db::Query& q, const TwoWindows& w, bool byDocument);

// TForm184: the lot of each item's last reception or initial stock.
void prepareLastPrice(platform::db::Query& q);

struct EntryVolumeFilter {
    QDate from, to;
    bool supplier = false, works = false, unitPrice = false, date = false, documentKind = false;
    QStringList itemCodes;   // the side panel's lines; blank lines are skipped
};
// TForm828 over the receptions, production handovers and initial stocks.
void prepareEntryVolume(platform::db::Query& q, const EntryVolumeFilter& f);

// TForm791: without `issuesOnly` the opening stock too, from the entry and
// issue windows; with it, every lot received up to the entry end.
void prepareInOutPeriod(platform::db::Query& q, const TwoWindows& w, bool issuesOnly);

} // namespace stock

namespace stock {

// TForm349: per item, the reception lots (kind 0) of a month (or of all
// months, `from` invalid) and their quantity; the item name matched on its
// beginning in the letter case typed.
void prepareEntryCounts(platform::db::Query& q, const QString& nameStart, const QDate& from, const QDate& to);
// The item's lots of the month (or of all months) with their document and supplier.
void prepareEntryPositions(platform::db::Query& q, const QString& idprod, const QDate& from, const QDate& to);

} // namespace stock
