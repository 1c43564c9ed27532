#pragma once
// "&Sterge partener": the database decides. A partner's own lists and its
// opening balances of every month go with it; a partner that documents or
// journal lines refer to is refused by their keys and stays.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QString>

namespace catalog {

struct PartnerToDelete {
    int id = 0;
    QString denumire, codFiscal;
};

// Asks first; true when the partner was deleted (and the deletion logged).
bool StergePartener(const PartnerToDelete& p, const shell::WorkingContext& ctx, platform::db::Database& db,
                    platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

} // namespace catalog
