#pragma once
// "Unificare partener": the replaced partner's references move onto the kept
// partner, its balances of every month are added to the kept partner's, its
// group memberships go and it is renamed "OLD_<name>". One transaction: any
// error rolls everything back.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <functional>

namespace catalog {

struct MergeRequest {
    int idVechi = 0;        // "Partenerul de sters"
    int idNou = 0;          // "Partenererul corect"
    QString numeVechi;      // as shown on the panel
    QString numeNou;
};

// The refusal of step 1, empty when both partners are there and differ.
QString mergeRefusal(const MergeRequest& r);

// The statements as run, in order, for the tables and columns that exist
// (what a merge would run; tests and the wait window's count).
QStringList mergeStatements(platform::db::Transaction& rTrans);

// Runs the merge in wTrans (restarted); balances are read through rTrans.
// `step` after every statement (the window repaints). false after an error,
// which was shown ("Dosar parteneri") and rolled back.
bool UnificaParteneri(platform::db::Transaction& rTrans, platform::db::Transaction& wTrans, shell::Mesaje& mesaje,
                      const MergeRequest& r, const std::function<void()>& step = {});

} // namespace catalog
