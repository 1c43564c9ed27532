#pragma once
// The two one-name dictionaries of the commercial area: sales zones or
// groupings (ZONEVANZARE, TForm416, also the invoice's picker) and customer
// groupings (GRUPARECLIENT, TForm351), on the shared nomenclature register.

#include "catalog/nomenclature.h"

namespace catalog {

const Nomenclature& salesZones();          // TForm416
const Nomenclature& customerGroupings();   // TForm351

} // namespace catalog
