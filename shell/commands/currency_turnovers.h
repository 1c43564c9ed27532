#pragma once
// The month's currency turnovers of the currency accounts (SOLDURIVALUTA) and
// the month-end lock, for the areas that rebuild them without including the
// journal's area. The journal's area fills it when it registers its windows:
//
//   services.state<shell::RulajeValutare>() = {garda, rulajeConturi};
//
// The turnovers pass through RULAJECONT, one work table for the whole company,
// so a caller holds the lock "SOLDURI_LUNA" (the one the month-end runs take
// for the month's balances) while it rebuilds them.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <functional>
#include <memory>

namespace shell {

inline const QString kBlocareSolduriLuna = QStringLiteral("SOLDURI_LUNA");

struct RulajeValutare {
    // Takes the month-end lock `blocare` for the caller's run (released when the
    // handle goes); null, after telling the user under `titlu`, when another
    // user's run holds it.
    std::function<std::shared_ptr<void>(platform::db::Database& db, const QString& blocare, const QString& operatorNume, Mesaje& mesaje,
                                        const QString& titlu)>
        garda;
    // Rewrites the computed SOLDURIVALUTA rows of one month (table suffix
    // "MMYYYY", IDLUNA id, month, year) from its journal on `scriere`.
    std::function<void(platform::db::Transaction& scriere, const QString& sufix, int idLuna, int luna, int anul)>
        rulajeConturi;
};

} // namespace shell
