#pragma once
// The save of a quantitative reception: the checks, then one transaction that
// stores the header, the lots, their links, the justification and the
// stocktaking rows; after its commit the follow-ups (bookkeeping note, audit
// row, barcodes, reservations, notice e-mail), each in transactions of its
// own, whose failure is reported and leaves the reception stored.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "receptions/reception.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

namespace receptions {

struct SaveEnvironment {
    platform::db::Database& db;
    platform::db::Transaction& wTr;
    platform::db::Transaction& rTr;
    shell::Mesaje& mesaje;
    QString user;               // full name: OPERATOR of every row
    QString station;            // workstation of the audit row
    int luna = 0, anul = 0;     // the working month
    shell::ConstanteEmail mail;
    QString mailCaFile;         // certificates to trust (tests)
};

enum class SaveOutcome {
    NotSaved,          // a check, a "Nu" or a failed main unit: nothing written
    Saved,             // stored with its follow-ups; the window closes
    NoteFailed,        // stored, but the bookkeeping note failed: the window stays open
};

// Runs the whole save. The lines receive their lot ids; after a failed main
// unit the ids it drew are cleared again. After a failed note of a new
// reception the header switches to a modification of the stored reception,
// so a further save modifies it instead of storing it twice.
SaveOutcome saveReception(Reception& r, SaveEnvironment& env);

} // namespace receptions
