#pragma once
// What the invoice leaves to collect: its receivable (an open item "De
// incasat") and, when it is paid at once, the cash receipt with its
// settlement of the receivable and its own one-line note.

#include "platform/db/transaction.h"
#include "sales/invoice.h"
#include "sales/line_values.h"
#include "shell/commands/document_journal.h"
#include "shell/commands/open_items.h"

namespace sales {

// The receivable: a new one (its id into f.idDocument), or the invoice's
// own rewritten, losing its allocations other than the guarantees; then the
// payments received before the invoice allocated to it.
void scrieCreanta(platform::db::Transaction& tr, const shell::PartideDeschise& partide, Factura& f, const Totaluri& t,
                  const QString& utilizator);

// The immediate receipt: cash operation, category split, pre-generated
// number, settlement of the receivable and the receipt's note (month `sufixLuna`).
void scrieIncasareImediata(platform::db::Transaction& tr, const shell::PartideDeschise& partide,
                           const shell::JurnalDocumente& jurnal, Factura& f, const Totaluri& t, const QString& sufixLuna,
                           const QString& utilizator);

} // namespace sales
