#pragma once
// The two families of transaction routines every window writes with.

#include "platform/db/transaction.h"

namespace shell {

// family 1
void RestartTranzactie(kdb::Transaction& tr);    // commit if active, then start
void ConfirmaTranzactie(kdb::Transaction& tr);   // start if inactive, then commit retaining
void AnuleazaTranzactie(kdb::Transaction& tr);   // rollback retaining, or start and roll back

// family 2
void IncepeTranzactie(kdb::Transaction& tr, bool anuleazaActiva);
void CommitTranzactie(kdb::Transaction& tr, bool retaining);
void RollbackTranzactie(kdb::Transaction& tr, bool retaining);

} // namespace shell
