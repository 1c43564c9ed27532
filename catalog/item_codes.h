#pragma once
// Automatic item codes: per initial letter of the item's name, or from one
// company-wide sequence (the ALFABET row "@").

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>

namespace catalog {

// The prefix, then N padded with zeros to `lungime` digits (never truncated).
QString FormeazaCodArticol(const QString& prefix, qint64 n, int lungime);

// Hands out the next code and advances its counter; empty when no counter
// serves the letter. The counter is advanced before it is read, in one
// transaction on trScriere, so two workstations never get the same code. A
// failure of the advance shows its message (title " ") and the code that the
// counter read through trCitire gives is still returned.
QString CodArticolUrmator(const QString& Litera, platform::db::Database& db, platform::db::Transaction& trCitire,
                          platform::db::Transaction& trScriere, shell::Mesaje& mesaje);

} // namespace catalog
