#pragma once
// Tg: the three connections every window reaches the databases through,
// with their shared transactions.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

namespace shell {

class Tg {
public:
    explicit Tg(const platform::db::Credentials& credentials = {});
    Tg(const Tg&) = delete;
    Tg& operator=(const Tg&) = delete;

    platform::db::Database useri;      // users database
    platform::db::Database dgest;      // the company's business database
    platform::db::Database dbDoc;      // the company's documents database

    platform::db::Transaction tranzuseri{useri};
    platform::db::Transaction rUsers{useri};
    platform::db::Transaction tranzac{dgest};
    platform::db::Transaction rTrans{dgest};
    platform::db::Transaction wtrans{dgest};
    platform::db::Transaction TrDbDoc{dbDoc};
};

} // namespace shell
