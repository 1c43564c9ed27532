#pragma once
// The service lines of an invoice in its save: services not yet in the
// register are created in a unit of their own first; inside the main unit
// each line becomes a service row, an advance or advance-reversal line also
// an advance row, a line on a customer-order position a settlement row. A
// modification rewrites the rows by the write mark and drops those of
// removed lines.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "sales/invoice.h"
#include "sales/invoice_store.h"
#include "shell/core/messages.h"

namespace sales {

// Committed on its own: the services stay whatever becomes of the invoice.
// An error is reported and the save goes on.
void creeazaServiciiNoi(Factura& f, platform::db::Database& db, platform::db::Transaction& wTr, const QString& utilizator,
                        shell::Mesaje& mesaje);

void insereazaServicii(platform::db::Transaction& tr, Factura& f, const Stampila& s);
void rescrieServicii(platform::db::Transaction& tr, Factura& f, const Stampila& s);

// A saved invoice's service lines, their advance kind taken from their advance rows.
QList<LinieServiciu> citesteServicii(platform::db::Transaction& tr, int idDoc);

} // namespace sales
