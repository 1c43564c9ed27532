#pragma once
// The standard write of a window: restart its write transaction, do the work,
// commit retaining; on an error roll back first, then show the Romanian text.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <functional>

namespace shell {

// Family 1 (RestartTranzactie / ConfirmaTranzactie / AnuleazaTranzactie, MesajEroareBD).
// Returns true when the work was committed.
bool ScrieInBaza(platform::db::Transaction& wTrans, Mesaje& mesaje, const QString& titlu,
                 const std::function<void()>& lucru);

// Family 1 without a message: the error is rolled back and only the result tells.
bool ScrieInBazaTacut(platform::db::Transaction& wTrans, const std::function<void()>& lucru);

// Undoes a failed write (AnuleazaTranzactie). When the rollback fails too (a
// lost connection) that is logged: the first error is the one to report.
void undoFailedWrite(platform::db::Transaction& wTrans);

// Family 2 (IncepeTranzactie(true) / CommitTranzactie(false) / RollbackTranzactie(false),
// MesajEroareServer).
bool ScrieInBazaServer(platform::db::Transaction& wTrans, Mesaje& mesaje, const QString& titlu,
                       const std::function<void()>& lucru);

} // namespace shell
