#pragma once
// A batch of writes on a test's write transaction, committed as a window commits it.

#include "platform/db/transaction.h"
#include "shell/core/transactions.h"

namespace catalog::test {

template <typename F>
void inLot(platform::db::Transaction& w, F&& f)
{
    shell::RestartTranzactie(w);
    f();
    shell::ConfirmaTranzactie(w);
}

} // namespace catalog::test
