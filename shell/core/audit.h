#pragma once
// Traces of what users did: the operation log (LOGINREGISTRARI), the saved
// versions of journal entries (ISTORICJURNAL) and the comment history of
// customer orders (COMENZICLIENTICOMENT).

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>

namespace shell {

// One LOGINREGISTRARI row with the workstation's date and time, committed
// retaining on Tr. Never fails the caller: errors are rolled back unreported.
void JurnalOperatie(const QString& utilizator, const QString& statieDeLucru, const QString& modul,
                    const QString& referire, const QString& descriere, const QString& operatie,
                    platform::db::Database& db, platform::db::Transaction& tr);

// Keeps a copy of journal entry IdJurnCont of the month journal TabelaJurnal
// as the next version. Nothing for 0 and -1. An error while counting the
// versions reaches the caller; an error while copying is rolled back silently.
void IstoricJurnal(int idJurnCont, const QString& tabelaJurnal, platform::db::Database& db,
                   platform::db::Transaction& trScriere, platform::db::Transaction& trCitire);

// One comment row of a customer order by `operatorNume`; errors are rolled
// back silently.
void AdaugaComentariuComanda(const QString& comentariu, const QString& referinta, int idIndexCom,
                             const QString& operatorNume, platform::db::Database& db, platform::db::Transaction& tr);

} // namespace shell
