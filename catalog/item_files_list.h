#pragma once
// The files of every item (FISIEREARTICOLE, documents database) as one list,
// the rows whose item code starts with a typed prefix (lower-cased; like only
// when the text holds % or _).

#include "platform/db/query.h"

#include <QString>

namespace catalog {

// Opens `q` (on a transaction of the documents database) over IDPROD,
// TIPFISIER, NUMEFISIER, PENTRUPRODUCTIE, ISVALABIL, ordered by item code and name.
void ListaFisiereArticole(platform::db::Query& q, const QString& prefixCod);

} // namespace catalog
