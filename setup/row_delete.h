#pragma once
// The delete of rows by their key, all in one write transaction of the window;
// a database error is shown under the window's title and leaves every row.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QList>
#include <QString>

namespace setup {

bool deleteRows(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QString& title, const QString& table,
                const QString& keyColumn, const QList<int>& keys);
inline bool deleteRow(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QString& title,
                      const QString& table, const QString& keyColumn, int key)
{
    return deleteRows(wTrans, messages, title, table, keyColumn, {key});
}

} // namespace setup
