#pragma once
// The columns that hold an item code without a foreign key, kept as data in
// COLOANECODARTICOL: the code rename updates each of them, the delete takes
// the item's own rows with it and is refused while others name the item.

#include "platform/db/transaction.h"

#include <QString>
#include <vector>

namespace catalog {

struct ItemCodeColumn {
    QString table;
    QString column;
    bool ownRows = true;   // the item's own rows; false: rows of others naming it
};

// The listed columns that exist in this database (a table its owner has not
// created yet is left out), their names checked as identifiers.
std::vector<ItemCodeColumn> itemCodeColumns(platform::db::Transaction& tr);

} // namespace catalog
