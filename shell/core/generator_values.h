#pragma once
// Generator values as the windows read them (32-bit ids).

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>

namespace shell {

class Tg;

// gen_id(Generator, Pas) on DB with Tr; a value beyond 32 bits is an error.
int ValoareGenerator(const QString& generator, platform::db::Database& db, platform::db::Transaction& tr, int pas);
int UrmatoareaValoareGenerator(const QString& generator, platform::db::Database& db, platform::db::Transaction& tr, int pas);
// A fresh temporary document id ("gcomtemp" of the business database).
QString IdTemporar(Tg& g);

} // namespace shell
