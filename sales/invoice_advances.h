#pragma once
// A client's received advances with what their reversals left of each, as
// an advance-reversal line chooses one.

#include "platform/db/transaction.h"
#include "sales/invoice_services_values.h"

#include <QList>

namespace sales {

// Advances of `idPartener` ("Primit", not reversals) with something left in lei.
QList<AvansRamas> avansuriRamase(platform::db::Transaction& tr, int idPartener);

} // namespace sales
