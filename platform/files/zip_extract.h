#pragma once
// Unpacking a ZIP archive into one folder. Entries land under their base names
// only: a path inside the archive ("../x", "a/b.txt") never reaches the disk.

#include <QString>
#include <QStringList>

namespace platform::files {

// Writes every file entry of `archive` into `folder` (created when missing),
// replacing files of the same name; returns the names written.
// SpreadsheetError (the zip reader's error) for a missing or damaged archive
// or a file that cannot be written.
QStringList extractZipByBaseName(const QString& archive, const QString& folder);

} // namespace platform::files
