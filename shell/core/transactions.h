#pragma once
// The two families of transaction routines every window writes with.

#include "platform/db/transaction.h"

namespace shell {

// family 1
void RestartTranzactie(platform::db::Transaction& tr);    // commit if active, then start
void ConfirmaTranzactie(platform::db::Transaction& tr);   // start if inactive, then commit retaining
void AnuleazaTranzactie(platform::db::Transaction& tr);   // rollback retaining, or start and roll back

// family 2
void IncepeTranzactie(platform::db::Transaction& tr, bool anuleazaActiva);
void CommitTranzactie(platform::db::Transaction& tr, bool retaining);
void RollbackTranzactie(platform::db::Transaction& tr, bool retaining);

} // namespace shell
