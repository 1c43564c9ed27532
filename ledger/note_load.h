#pragma once
// A stored journal note loaded into the note window's form: for modification
// (the general journal register and the account sheet), or as a new note that
// clones or reverses it (the account sheet). Lines come in the order of their
// POZITIA; a line whose accounts, partners, VAT journal or note type find no
// row is left out (the registers join them as inner joins).

#include "ledger/note_model.h"
#include "platform/db/transaction.h"

namespace ledger {

enum class FelIncarcare {
    Modificare,     // the note itself, mode 3, with its planned-debt closings
    Clonare,        // a new note with the same lines
    Stornare,       // a new note with every amount's sign changed
};

struct OptiuniIncarcare {
    FelIncarcare fel = FelIncarcare::Modificare;
    // Reversing into another month keeps the reference and the tax columns;
    // in the working month they stay empty.
    bool inAltaLuna = false;
    // The account sheet's variant of the modification: the currency symbol
    // only from SIMBOLMONEDA, and an instrument that no longer exists drops out.
    bool dinFisaContului = false;
};

// `sufix` names the month holding the note. An unknown note gives no lines.
NotaContabila IncarcaNota(platform::db::Transaction& tr, const QString& sufix, int idJurnCont, const OptiuniIncarcare& o);

// The refusal of a note that its writer keeps for itself (by its TIPDOC), empty
// when the note may be modified in the note window.
QString RefuzModificare(const QString& tipDoc);

} // namespace ledger
