#pragma once
// The links of an item to estimate articles (MAPAREARTICOLE), as the item
// register lists and deletes them.

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QList>
#include <QString>

namespace catalog {

// Every link of the item, by ID.
void openItemLinks(platform::db::Query& q, const QString& cod);
// Deletes the links in one transaction; true when done (an error is shown
// under "Dosar articole" and deletes none).
bool deleteItemLinks(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QList<int>& ids);

} // namespace catalog
