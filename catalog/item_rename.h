#pragma once
// The item register's change of an item code (TForm67.LMDButton8Click), in one
// transaction of the company database: PRODUSE takes the new code and the
// foreign keys of the document and stock tables (every month's management
// journal and fixed assets included) carry it by ON UPDATE CASCADE; the
// columns listed in COLOANECODARTICOL are updated one by one; the item's files
// in the documents database follow after the commit (item_files.h).

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>

namespace catalog {

inline const QString kTitluDosarArticole = QStringLiteral("Dosar articole");
// The length of PRODUSE.IDPROD.
constexpr int kLungimeCodArticol = 30;

// The message that refuses the new code, empty when it is accepted: an empty
// or too long code, the placeholder "-", an item gone meanwhile, an unchanged
// code, or a code another item has in any letter case.
QString renameRefusal(platform::db::Transaction& tr, const QString& codVechi, const QString& codNou);

// Checks and renames `codVechi` (as stored) to `codNou` (as typed, trimmed
// here); every refusal and error is shown under "Dosar articole" and changes
// nothing. True when the item has its new code.
bool renameItem(platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                platform::db::Database& docs, shell::Mesaje& mesaje, const QString& codVechi, const QString& codNou);

} // namespace catalog
