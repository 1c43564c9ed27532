#pragma once
// The note types (NOMNOTE): the list of the nomenclature, its new, changed and
// deleted types. The "none" type (id 0) is never listed; types 10 and 11 keep
// their name and cannot be deleted.

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>

namespace ledger {

// Types whose number and name begin with the two filter texts, by number.
void DeschideTipurileDeNote(platform::db::Query& q, const QString& nrNota, const QString& denumire);

bool TipProtejat(int idNota);

struct TipNota {
    int idNota = 0;         // the type being changed; 0 for a new one
    int nrNotaInitial = 0;  // its number when the change began
    int nrNota = 0;
    QString denumire;
};

enum class RezultatTip {
    Refuzat,    // a check failed: its message was shown, nothing written
    Scris,      // written, or the write failed and was told (the list is reloaded either way)
};

// Checks the number, the name and (for a new type or a changed number) that no
// other type has the number, then writes.
RezultatTip SalveazaTipNota(const TipNota& tip, platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                            shell::Mesaje& mesaje);

// Deletes an unprotected type (a type used by journal lines is refused by the
// database: the translated error is shown with a blank title). True when deleted.
bool StergeTipNota(int idNota, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

} // namespace ledger
