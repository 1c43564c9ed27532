#pragma once
// The month-end services the journal's area gives other areas (the currency
// turnovers and the month-end lock), for their tests, with the guard and the
// re-closing run they are tested against.

#include "ledger/month_end_common.h"
#include "ledger/month_end_guard.h"
#include "ledger/month_reclose_run.h"
#include "shell/commands/currency_turnovers.h"

namespace ledger::test {

inline shell::RulajeValutare rulajeValutare()
{
    return {[](platform::db::Database& db, const QString& blocare, const QString& op, shell::Mesaje& m,
               const QString& titlu) -> std::shared_ptr<void> { return IncepeInchiderea(db, {blocare}, op, m, titlu); },
            [](platform::db::Transaction& tr, const QString& sufix, int idLuna, int luna, int anul) {
                RulajeValutaConturi(tr, {sufix, idLuna, luna, anul});
            }};
}

} // namespace ledger::test
