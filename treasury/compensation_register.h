#pragma once
// The compensation register's lists: the compensations with their partners,
// accounts and note number, and the invoices of one compensation.

#include "platform/db/query.h"
#include "treasury/compensation.h"

namespace treasury {

enum class OptiuneFiltruCompensari { NrDocument, Furnizor, Client };

// TForm145.InterogareCompensari.
void InterogareCompensari(platform::db::Query& q, OptiuneFiltruCompensari optiune, const QString& filtru);
// TForm145.InterogarePCompensari: the compensated invoices of compensation `idDoc`.
void InterogarePCompensari(platform::db::Query& q, int idDoc);

// A compensated-invoice row as the modify command appends it to its grid;
// `plata` tells the payables ("De plata") from the rest.
CompensationLine linieCompensata(const platform::db::Query& q, bool* plata);

} // namespace treasury
