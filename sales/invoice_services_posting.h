#pragma once
// The service lines in the invoice's proposed note: each a movement from its
// corresponding account to the client account.

#include "sales/invoice.h"
#include "shell/commands/document_posting.h"

namespace sales {

QList<shell::LiniePostare> liniiPropunereServicii(const Factura& f);

} // namespace sales
