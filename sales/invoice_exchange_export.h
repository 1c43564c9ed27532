#pragma once
// The monthly invoice exchange file: every invoice of a calendar month with
// its client data and all its lines, as one XML document another company's
// register imports. Only reads the database.

#include "platform/db/transaction.h"
#include "shell/core/working_context.h"

#include <QByteArray>

namespace sales {

inline constexpr const char* kSpatiuSchimb = "FacturiKorvane:v1";

// The document for month `luna` (1-12) of year `an`, UTF-8. Database errors
// reach the caller.
QByteArray exportaFacturiLuna(platform::db::Transaction& rTr, const shell::DateFirma& firma, int luna, int an);

}  // namespace sales
