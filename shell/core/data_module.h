#pragma once
// Tg: the three connections every window reaches the databases through,
// with their shared transactions.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

namespace shell {

class Tg {
public:
    explicit Tg(const kdb::Credentials& credentials = {});
    Tg(const Tg&) = delete;
    Tg& operator=(const Tg&) = delete;

    kdb::Database useri;      // users database
    kdb::Database dgest;      // the company's business database
    kdb::Database dbDoc;      // the company's documents database

    kdb::Transaction tranzuseri{useri};
    kdb::Transaction rUsers{useri};
    kdb::Transaction tranzac{dgest};
    kdb::Transaction rTrans{dgest};
    kdb::Transaction wtrans{dgest};
    kdb::Transaction TrDbDoc{dbDoc};
};

} // namespace shell
