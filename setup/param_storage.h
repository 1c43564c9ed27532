#pragma once
// The accounting parameters in their four places: the CONTARIPRODUSE row of
// item "-", the PARTENERI row 0, the CONTARITREZO rows 1 to 17 and four
// columns of DATEFIRMA.

#include "setup/param_conturi.h"

#include "platform/db/transaction.h"

namespace setup {

// Every parameter with the text of its record. A stored id whose record has
// gone keeps its id with an empty text, except the DATEFIRMA columns, which
// then load as 0. When several rows of item "-" exist (one per warehouse) the
// first one read is shown.
ParamConturi loadParameters(platform::db::Transaction& rTrans);

// Every parameter, changed or not, by its id (the save's statements in order,
// in `wTrans`; the caller commits or rolls back).
void writeParameters(platform::db::Transaction& wTrans, const ParamConturi& p);

} // namespace setup
