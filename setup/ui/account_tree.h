#pragma once
// The chart of accounts as a read-only tree: accounts nested under their
// parent's id, 0 at the root, with the columns "Simbol cont", "Denumire",
// "Functiune cont", "Clasa", "Grupa" and "Cont parinte" (ticked for a parent).

#include "platform/db/transaction.h"

#include <QString>
#include <QTreeWidget>
#include <vector>

namespace setup {

struct TreeAccount {
    int id = 0, parinte = 0;
    QString simbol, denumire, functiune;
    int clasa = 0, grupa = 0;
    bool esteParinte = false;
};

// A tree widget with the columns above, named `objectName`.
QTreeWidget* accountTree(QWidget* parent, const QString& objectName);
// Replaces the tree's nodes and expands every one. An account whose parent is
// not among the rows hangs at the root.
void fillAccountTree(QTreeWidget* tree, const std::vector<TreeAccount>& accounts);
// The master chart's account with this symbol and every account below it.
std::vector<TreeAccount> subtreeAccounts(platform::db::Transaction& rTrans, const QString& symbol);

} // namespace setup
