#pragma once
// The NIR numbers handed out for supplier documents (RECEPTII), as the NIR
// picker lists them: by the start of the document number or of the NIR
// number, in the order they were handed out.

#include "platform/db/query.h"

#include <QString>

namespace catalog {

enum class NirSearch { NrDocument = 0, NrNir = 1 };

// Every column of the RECEPTII rows found.
void openNirList(platform::db::Query& q, NirSearch by, const QString& search);

} // namespace catalog
