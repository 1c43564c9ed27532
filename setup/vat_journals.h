#pragma once
// The VAT journals (NOMJURNALE): reference rows no window changes. Their
// picker lists the active ones; the journal boxes of the VAT codes and of the
// documents find a journal by its number, active or not.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "setup/picker_modes.h"

#include <QString>
#include <functional>
#include <optional>

namespace setup {

struct JurnalAles {
    int id = 0;
    QString numar;              // NRJURNAL as text
    QString denumire;           // trimmed
    QString denumireStocata;    // as stored
};

// Kept for the whole run: the selection mode the callers set before they show
// the picker, and what each mode writes.
struct JournalPicker {
    int ModAlegereJurnal = 0;
    PickerModes<std::function<void(const JurnalAles&)>> moduri;
};

// The active journals whose number (option 0) or lower-cased name (option 1)
// starts with the filter text, by number.
void openJournalList(platform::db::Query& q, int filterOption, const QString& filterText);

// The first journal whose number is the trimmed text; none for a text that is
// not a number or a number no journal has.
std::optional<JurnalAles> findJournal(platform::db::Database& db, platform::db::Transaction& tr, const QString& numar);

} // namespace setup
