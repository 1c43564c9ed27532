#pragma once
// The delete of one row by its key, in the window's write transaction; a
// database error is shown under the window's title and rolled back.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>

namespace setup {

bool deleteRow(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QString& title, const QString& table,
               const QString& keyColumn, int key);

} // namespace setup
