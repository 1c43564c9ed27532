#pragma once
// The save of the journal-note window: a new note (mode 1) or the changes of
// a modified one (mode 3), in one transaction of the second routine set (full
// commit; an error is shown with MesajEroareServer and rolled back, nothing
// of the note is left). With its lines go the settlement of the payment
// instruments they name, their management-journal and post-calculation rows,
// and the closings of planned debts. After the commit, each in its own
// transaction: the state debts, the audit row and the history copy; their
// failure leaves the note saved.

#include "ledger/note_model.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

namespace ledger {

struct MediuNota {
    platform::db::Database& db;
    platform::db::Transaction& wTrans;
    platform::db::Transaction& rTrans;
    const shell::WorkingContext& ctx;
    shell::Mesaje& mesaje;
};

enum class RezultatSalvare {
    Nimic,              // another mode, or "Nu" to the question
    Esuata,             // nothing was written
    Salvata,
    SalvataCuErori,     // the note is saved; a step after the commit failed
};

// Asks, then writes. A new note gets its id in `nota.idJurnCont` as soon as it
// is taken; once it is committed `nota.mod` becomes 3, so that saving the same
// window again rewrites that note instead of adding a second one.
RezultatSalvare SalveazaNota(NotaContabila& nota, const MediuNota& m);

// SAPTAMINA of a planned-debt closing: the day of the year. TRIMESTRU: 1 to 4.
int ZiuaDinAn(const QDate& data);
int Trimestrul(const QDate& data);

} // namespace ledger
