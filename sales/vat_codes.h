#pragma once
// The delivery VAT codes (TVALIVRARI) with the numbers of their two VAT
// journals, as the invoice's lines and header take them.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "sales/invoice_line.h"

#include <QString>

#include <optional>

namespace sales {

// The code typed in any letter case, with blanks around it; nullopt when none.
std::optional<CodTva> codTvaLivrare(platform::db::Transaction& rTr, const QString& cod);

// The code of the setting "Lista implicita TVA livrari"; an empty code when none.
CodTva codTvaImplicit(platform::db::Database& db, platform::db::Transaction& rTr);

} // namespace sales
