#pragma once
// What the save records outside the invoice: the customer-order settlement
// row (REZOLVCOM) of each goods line that comes from an order position, and
// the delivery dispositions recorded under the invoice's work key marked
// invoiced with their lines, loading order and technical-offer positions.
// All of it runs in the save's main unit.

#include "platform/db/transaction.h"
#include "sales/invoice.h"
#include "sales/invoice_store.h"

namespace sales {

// "Cod unic comanda client" neither empty, 0 nor -1.
bool areComandaClient(const LinieMarfa& l);

// The line's settlement row after its issue row `idOutart`: rewritten by id
// when the issue row was updated (`actualizat`), inserted otherwise; nothing
// for a line without an order position.
void scrieRezolvareComanda(platform::db::Transaction& tr, const Factura& f, const LinieMarfa& l, int idOutart,
                           bool actualizat, const Stampila& s);
// A modified invoice: its own settlement rows unmarked first, the unmarked ones deleted after the lines.
void demarcheazaRezolvari(platform::db::Transaction& tr, const Factura& f);
void stergeRezolvariNemarcate(platform::db::Transaction& tr, const Factura& f);

// Every disposition recorded under the work key marked invoiced by `f`.
void marcheazaDispozitiiFacturate(platform::db::Transaction& wTr, platform::db::Transaction& rTr, const Factura& f);

} // namespace sales
