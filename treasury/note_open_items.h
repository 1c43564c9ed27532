#pragma once
// A journal note's open item and the treasury allocations tied to it, as the
// journal's registers delete a note: refused while the open item is settled by
// a treasury document; otherwise the open item goes with the note, and an
// exchange-difference note takes the allocations that produced it.

#include "platform/db/transaction.h"
#include "shell/commands/note_deletions.h"

#include <QString>

namespace treasury {

// The refusal text, empty when the note may go.
QString RefuzStergereNota(platform::db::Transaction& citire, const shell::NotaDeSters& nota);
void StergeRanduriTrezorerieNota(platform::db::Transaction& scriere, const shell::NotaDeSters& nota);

} // namespace treasury
