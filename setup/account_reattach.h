#pragma once
// Moving one account of the chart tree under another parent or to the root,
// with its function, its parent-or-leaf mark and its synthetic-balance mark,
// in the master chart and in every month's chart. Nothing else of the account
// changes, nor the accounts below it (they keep their NIVEL).

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>

namespace setup {

struct Reattach {
    int idCont = 0;             // the account to move
    QString simbol;             // its symbol
    bool analitic = true;       // "Analitic" (under the parent) or "Sintetic" (to the root)
    QString textParinte;        // what the parent box shows
    int idContParinte = 0;      // the parent last accepted by leaving the box
    int nivelParinte = 0;
    int functiune = -1;         // 0 "Activ", 1 "Pasiv", 2 "Bifunctional"; -1 none chosen
    bool contParinte = false;   // FELCONT "P", otherwise "F"
    bool vizibilSintetic = false;
};

// The checks (messages titled "Planul de conturi "), then the writes in one
// transaction. A parent that is the account itself or lies below it would close
// a loop in the tree and is refused. True when saved.
bool saveReattach(platform::db::Database& db, platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                  shell::Mesaje& messages, const Reattach& r);

} // namespace setup
