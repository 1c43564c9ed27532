#pragma once
// Purchase VAT codes (TVAACHIZITII) by their code, with their journals and
// the SAF-T code of a deduction regime.

#include "platform/db/transaction.h"
#include "receptions/accounting_reception.h"

#include <optional>

namespace receptions {

// The regimes of "Tip lista TVA achizitii", in the order of their SAF-T columns.
const QStringList& regimuriDeducere();

// The code typed (case-insensitive, trimmed) under regime `regim` (an index of
// regimuriDeducere); nothing when no code has it.
std::optional<CodTvaLinie> codTvaAchizitii(platform::db::Transaction& tr, const QString& cod, int regim = 0);

} // namespace receptions
