#pragma once
// A stored accounting reception loaded for modification or as a clone, as the
// register of accounting receptions does before it shows the window, with the
// register's refusals.

#include "receptions/accounting_reception.h"
#include "receptions/accounting_reception_context.h"

#include <optional>

namespace receptions {

// Why the reception may not be modified (date outside the working month, a
// payable settled by a compensation, an endorsement or a reversal); empty when it may.
std::optional<QString> refuzModificare(MediuReceptie& m, int idDoc, bool dreptValidate);

// Loads reception `idDoc` in mode `mod` (Modificare or Clona) under the new
// temporary key; a modification links its quantitative receptions in
// DOCTEMPPREL (committed on m.wTr). Nothing when the reception does not exist.
std::optional<ReceptieContabila> incarcaReceptia(MediuReceptie& m, int idDoc, ModReceptie mod, const QString& idDocTmp);

} // namespace receptions
