#pragma once
// The accounts of the favourable and unfavourable exchange differences
// (DIFVALCONST): an account, the kind of difference by its exact text, where
// it applies and the module that uses the row.

#include "platform/db/query.h"
#include "shell/core/messages.h"

namespace setup {

struct ExchangeAccount {
    int id = 0;
    int idCont = 0;
    QString denCont, tipCont, undeSeAplica;
    int idForma = 0;
};

// The rows whose lower-cased symbol starts with the filter (lower-cased, trimmed).
void openExchangeAccounts(platform::db::Query& q, const QString& filter);

// Inserts (modify false) or updates the row; a database error is shown under
// "Dosar constante diferente curs valutar" and rolled back.
bool saveExchangeAccount(platform::db::Transaction& wTrans, shell::Mesaje& messages, const ExchangeAccount& a, bool modify);
bool deleteExchangeAccount(platform::db::Transaction& wTrans, shell::Mesaje& messages, int id);

} // namespace setup
