#pragma once
// The rights check every command asks before it acts, and the per-user ban on
// account symbols.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>

namespace shell {

// May user IdUser perform operation IdOperatie? User 0 always may; anyone
// else only through a profile of one of his roles with ACCESS 1. Any error
// (lost connection, missing table) answers no. Shows nothing.
bool VerificaDrept(int idOperatie, int idUser, platform::db::Database& db, platform::db::Transaction& tr);

// True when DREPTURIPLANCONT forbids the account symbol to the user.
// Callers pass the users database with its read transaction (Tg.useri, Tg.rUsers).
bool ContRestrictionat(platform::db::Database& useri, platform::db::Transaction& rUsers, int idUser, const QString& denCont);

} // namespace shell
