#pragma once
// Opening an issued invoice again for modification: the checks that refuse
// it, in the register's order, before anything is loaded.

#include "sales/invoice_delete.h"
#include "shell/core/messages.h"

namespace sales {

struct ContextModificare {
    QString luna, an;
    std::function<bool(int operatie)> areDrept;
    bool restrictieModificare = false;
    bool lunaInchisa = false;
};

// The first failing check for invoice `idDoc` read again from DOCIES; nullopt
// when it may be modified. `gasita` false when the invoice no longer exists.
std::optional<Refuz> refuzModificare(platform::db::Transaction& rTr, int idDoc, const ContextModificare& c, bool& gasita);

}  // namespace sales

namespace sales {

// The work rows of the window's previous key dropped (an error is ignored),
// then the invoice's delivery dispositions copied under the new key; false
// when the copy failed (its message shown, the loading goes on).
bool pregatesteCheiaNoua(platform::db::Transaction& wTr, const QString& cheieVeche, const QString& cheieNoua, int idDoc,
                         shell::Mesaje& mesaje);

}  // namespace sales
