#pragma once
// Opening the month after the company's last one, as tests of other areas
// need it: true when the month was created; messages go to `mesaje`.

#include "admin/month_create.h"

namespace admin::test {

inline bool createNextMonth(platform::db::Database& db, shell::WorkingContext& ctx, shell::Mesaje& mesaje)
{
    db.clearStatementCache();
    CreareLunaNoua op(db, ctx, mesaje);
    return op.executa();
}

} // namespace admin::test
