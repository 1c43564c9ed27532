#pragma once
// Deleting an item from the register: refused for the placeholder "-" and for
// an item in use (a document or stock row through its foreign key, or a row
// of another item naming it); the item's own rows listed in COLOANECODARTICOL
// go with it, its files follow after the commit (item_files.h).

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>

namespace catalog {

inline const QString kArticolFolosit = QStringLiteral("Articolul este folosit in documente si nu poate fi sters");

// True when the item is gone; every refusal and error is shown under "Dosar
// articole" and changes nothing.
bool deleteItem(platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                platform::db::Database& docs, shell::Mesaje& mesaje, const QString& cod);

} // namespace catalog
