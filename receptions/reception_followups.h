#pragma once
// The steps after a reception is stored, each on transactions of its own:
// the single-entry bookkeeping note, the barcodes of lots that have none and
// the reservations for the orders the lots serve. They read the committed lots.

#include "platform/db/transaction.h"
#include "receptions/reception.h"
#include "receptions/reception_store.h"

#include <functional>

namespace receptions {

struct NoteContext {
    int luna = 0, anul = 0;     // the working month
};

// Writes the note (one row per stock account whose lot values do not sum to 0)
// and marks the header; draws the note id into the header when it has none.
// Throws on a database error after rolling back.
void writeNote(Reception& r, platform::db::Transaction& wTr, const StoreStamp& stamp, const NoteContext& ctx);
// A modification: the old note's rows go; without the box the header forgets it.
void removeNote(const Reception& r, platform::db::Transaction& wTr);

// Gives the lots of the reception without a barcode one per item: the item's
// own barcode when it is unique, else a new "intrari" number. `perItem`: one
// transaction per item (a new reception; a failure is reported through
// `failed` and the next item goes on); otherwise one transaction for all.
void assignBarcodes(int idDocTmp, platform::db::Transaction& wTr, bool perItem,
                    const std::function<void(const std::exception&)>& failed);

// One reservation per customer order and per production order the lots
// serve; a failing order is rolled back, reported and skipped.
void makeReservations(const Reception& r, platform::db::Transaction& wTr, const StoreStamp& stamp,
                      const std::function<void(const std::exception&)>& failed);

} // namespace receptions
