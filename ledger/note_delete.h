#pragma once
// Deleting journal notes from the registers: the note with every row derived
// from it, after the guards (a line written by a document, an objection of
// another area such as an open item settled in the treasury); and the account
// sheet's delete "without restrictions", which removes only the journal's own
// rows of each chosen note.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/commands/note_deletions.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QDate>
#include <QVector>

namespace ledger {

// The register row a delete starts from: any line of the note.
struct RandNota {
    int idJurnCont = 0;
    QString tipDoc;
    QString isDell;
    double valoare = 0;
    QString nrDoc;
    QDate data;
    QString observatii;
    QString referintaAudit;   // the register: debit and credit symbols; the sheet: the partner's name
};

struct MediuStergere {
    platform::db::Database& db;
    platform::db::Transaction& wTrans;
    platform::db::Transaction& rTrans;
    const shell::WorkingContext& ctx;
    shell::Mesaje& mesaje;
    const shell::StergeriNote& altele;   // what the other areas remove with a note
    QString titluEroare;                 // "Note contabile" (register), "Fisa contului" (sheet)
};

enum class RezultatStergere { Nimic, Refuzata, Stearsa, Esuata };

// The note of `rand` with its open item, VAT-journal rows, state debts, planned
// debt closings, post-calculation and management rows, after the question
// "Sigur sterg nota contabila selectata ? ". A document's line (ISDELL "F"
// with a value that is not 0 as a whole number) is left alone silently.
RezultatStergere StergeNota(const RandNota& rand, const MediuStergere& m);

// Each row's note, one transaction per row, no guard: its state debts, planned
// debt closings, post-calculation, journal and management rows; the open item,
// the VAT-journal rows and the treasury allocations stay. The question is the
// caller's. A database error stops at that row (false), the earlier ones stay deleted.
bool StergeNoteFaraRestrictii(const QVector<RandNota>& randuri, const MediuStergere& m);

} // namespace ledger
