#pragma once
// Deleting an account from the chart: refused for a parent account and for an
// account with journal lines in any month; otherwise, after the question, its
// currency row, its master row and its row of every month go in one
// transaction. Its statement, SAF-T and analysis rows stay.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

namespace setup {

// True when the account was deleted; every refusal and error is told through
// `mesaje`.
bool deleteAccount(platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                   shell::Mesaje& mesaje, const shell::WorkingContext& ctx, int idCont);

} // namespace setup
