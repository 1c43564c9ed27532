#pragma once
// The printable lines of an invoice: goods lines (merged, or one per issue row)
// then service lines, with a Romanian and an English description composed from
// the print options. The statement is built from fixed pieces and the invoice id
// and run by POZFACTURA2024; the register's summary tab, the invoice prints and
// the fiscal receipt read the same rows.

#include "sales/invoice_print_options.h"

#include <QString>

namespace platform::db { class Query; }

namespace sales {

// The two description expressions (Romanian, English) of a goods line.
struct DescrieriPozitie {
    QString romana, engleza;
};
DescrieriPozitie descrieriPozitie(const OptiuniTiparire& o);

QString instructiunePozitiiFactura(int idDoc, const OptiuniTiparire& o);
// Sets the query on the procedure (not opened). Columns: CANTITATE, PRETUNITAR, VALFTVA,
// VALTVA, VALCTVA, DENTIPARIBIL, DENENGLEZA, IDPROD, UM, PRETINVALUTA, VALINVALUTA,
// GREUTATE, VALINVALUTATVA, OBSFACTURA (the invoice's remarks), OBS (the line's), UMEFACT.
void InterogarePozitiiFactura(platform::db::Query& q, int idDoc, const OptiuniTiparire& o);

}  // namespace sales
