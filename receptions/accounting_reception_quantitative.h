#pragma once
// An accounting reception filled from quantitative receptions: they are
// linked under its temporary key, the header follows the chosen one, and the
// goods lines are the lots of every linked reception.

#include "receptions/accounting_reception.h"
#include "receptions/accounting_reception_context.h"

namespace receptions {

// Links reception `idDocTmp` (committed on m.wTr), takes its header and
// reloads the goods lines from every linked reception.
void incarcaReceptieCantitativa(MediuReceptie& m, ReceptieContabila& r, int idDocTmp);

} // namespace receptions
