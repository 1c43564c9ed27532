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
// transaction on trScriere, so two workstations never get the same code.
// trScriere should wait for locks (platform::db::LockTimeout): a counter that another
// workstation is advancing is waited for that long. A failed advance shows its
// message (title " ") and gives an empty code, which callers take as "no code".
QString CodArticolUrmator(const QString& Litera, platform::db::Database& db, platform::db::Transaction& trCitire,
                          platform::db::Transaction& trScriere, shell::Mesaje& mesaje);

// The same for the counter of a classification class (CLASE), found by its code
// ignoring case; the code carries the class code as stored.
QString CodClasaUrmator(const QString& codClasa, platform::db::Transaction& trScriere, shell::Mesaje& mesaje);

} // namespace catalog
