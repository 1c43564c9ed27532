#pragma once
// An item's files live in the documents database (FISIEREARTICOLE), out of
// reach of a transaction of the company database. A code rename or a delete
// commits in the company database first, together with a REDENUMIRIFISIERE
// row naming the old and the new code (none for a delete); the files follow
// in one transaction of the documents database that also records the row's
// id in REDENUMIRIAPLICATE; only then is the row removed. Killed at any
// point, the next carry finds the row and carries it once: a row whose id the
// documents database has recorded is only removed.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>
#include <optional>

namespace catalog {

// Whether a rename or delete of `cod` must leave a row for the files: the
// documents database holds files of it, cannot be read, or earlier rows still
// wait (the files of `cod` may be among them). `tr` is on the company database.
bool filesMustFollow(platform::db::Transaction& tr, platform::db::Database& docs, const QString& cod);

// The row that makes the files of `codVechi` follow: to `codNou`, or away with
// the item when there is none. Written on the company transaction `tr`.
void queueFiles(platform::db::Transaction& tr, const QString& codVechi, const std::optional<QString>& codNou);

// Carries the waiting rows in the order they were written. False when they
// stay waiting (a database not open, or an error, which is logged).
bool carryFileRenames(platform::db::Database& db, platform::db::Database& docs);

} // namespace catalog
