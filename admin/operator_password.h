#pragma once
// The operator's own login name and password change.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>

namespace admin {

struct SchimbareParola {
    int idUtilizator = -1;
    QString login;            // trimmed before use
    QString parolaVeche;      // as typed
    QString parolaNoua;       // as typed, stored untrimmed
    QString confirmare;
};

enum class RezultatSchimbare { Salvata, ConfirmareGresita, LoginGol, LoginExistent, ParolaVecheGresita };

// The checks in their order, then the write (login, password hash, forced change
// cleared) on `tr`, which the caller commits. Throws platform::db::DbError from the write.
RezultatSchimbare SchimbaParolaOperator(platform::db::Database& db, platform::db::Transaction& tr, const SchimbareParola& s);

// The text shown for a refusal; empty for Salvata.
QString MesajSchimbareParola(RezultatSchimbare r);

extern const QString kTitluOperator;   // "Operator program " (refusals)

} // namespace admin
