#pragma once
// What the save checks before it writes: the header, every line, and the
// supplier's restriction; questions are asked through the messages.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "receptions/reception.h"
#include "shell/core/messages.h"

namespace receptions {

// The five header checks; the first failure is shown and false returned.
bool headerChecked(const ReceptionHeader& h, shell::Mesaje& mesaje);

// The line checks in line order (the revision question among them) and the
// supplier restriction; reads through rTr.
bool linesChecked(const Reception& r, platform::db::Database& db, platform::db::Transaction& rTr,
                  shell::Mesaje& mesaje);

// A stored reception of this supplier with this document number (any case,
// blanks around ignored).
bool documentExists(platform::db::Transaction& rTr, int idFurnizor, const QString& nrDocument);

} // namespace receptions
