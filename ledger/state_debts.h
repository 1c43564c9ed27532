#pragma once
// The register of amounts due to and paid to the state (DATORIISTAT), kept in
// step with one journal entry after it is saved.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>

namespace ledger {

// Deletes the entry's rows, then rebuilds them from its lines on the state
// accounts of CREANTESTATP, all four passes in one transaction. Luna and An
// name the month whose journal holds the entry. Errors are shown with an
// empty title; true when the rebuild was committed.
bool ActualizeazaDatoriiStat(int IdJurnCont, const QString& TipCreanta, const QString& Luna, const QString& An,
                             platform::db::Database& db, platform::db::Transaction& trCitire, platform::db::Transaction& trScriere,
                             const QString& operatorNume, shell::Mesaje& mesaje);

} // namespace ledger
