#pragma once
// The company's own data and settings, read into the working context right
// after its business database has been opened.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/working_context.h"

namespace shell {

constexpr int kCuloareAntetImplicita = 15395562;   // light grey, 234/234/234
extern const QString kFontAntetImplicit;

// DATEFIRMA, EMAIL, the working month's IDLUNA row, its VAT rate, the main SMS
// gateway and the display settings of CONSTANTE, read on db with rTrans.
// A database error stops the load at its step and reaches the caller.
void IncarcaDateSocietate(WorkingContext& ctx, platform::db::Database& db, platform::db::Transaction& rTrans);

// VALTVA of the rate period holding the first day of the month; 0 when none.
double CotaTVA(platform::db::Database& db, platform::db::Transaction& tr, const QString& luna, const QString& an);

} // namespace shell
