#pragma once
// What the journal registers (the general journal register, the account
// sheet) do with the note behind a row: open it in the note window for
// modification, and open the register of the document that wrote it.

#include "ledger/note_load.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

namespace ledger {

// Loads the note into the note window (mode 3) and shows it, after the refusal
// by kind of entry (title "Registru Jurnal") and the question. `tipDoc` empty:
// the kind of the note's first line decides. False when nothing was opened.
bool DeschideNotaPentruModificare(shell::Services& s, platform::db::Transaction& rTrans, int idJurnCont,
                                  const QString& tipDoc, bool dinFisaContului);

// Loads the note as a new one that clones or reverses it into the note window
// and returns the window, not shown yet; null after "Nu".
class TForm90;
TForm90* PregatesteNotaNoua(shell::Services& s, platform::db::Transaction& rTrans, int idJurnCont,
                            const OptiuniIncarcare& o, const QString& intrebare);

// The register of the document that wrote the note, by its long kind name,
// filtered by the document number; nothing for a kind without a register or a
// register whose area has not registered it. The account sheet also opens the
// expense register with the service invoices.
void VizualizeazaDocument(shell::Services& s, const QString& tipDocSir, const QString& nrDoc, bool dinFisaContului);

} // namespace ledger
