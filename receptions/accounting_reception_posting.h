#pragma once
// The posting proposal of an accounting reception: every goods, discharge and
// services line as the posting templates see it, and the proposal written
// under the window's temporary key.

#include "receptions/accounting_reception.h"
#include "receptions/accounting_reception_context.h"

namespace receptions {

QList<shell::LiniePostare> liniiPostare(const ReceptieContabila& r);

// EfectuareNotaContabilaPeLinie: false when a line has no template (the
// search has shown its message), a services line has no account, nothing was
// proposed or a row falls on a parent account. The note type the rows took
// becomes the reception's.
bool EfectuareNotaContabilaPeLinie(ReceptieContabila& r, MediuReceptie& m);

} // namespace receptions
