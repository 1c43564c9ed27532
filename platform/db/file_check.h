#pragma once
// Looking at a database file itself, to tell why it cannot be used: the
// server's errors say the same for a missing file, a folder and a file cut
// short.

#include "platform/db/database.h"

#include <QString>

namespace platform::db {

// Firebird status codes that describe a database file.
namespace codes {
constexpr long badDatabaseFormat = 335544323;   // "is not a valid database"
constexpr long fileTooShort = 335544382;        // "File size is less than expected"
constexpr long createFailed = 335544733;        // I/O error during "open O_CREAT"
constexpr long openFailed = 335544734;          // I/O error during "open"
} // namespace codes

// A file of this machine, not "host:path" or "host/port:path" on a server.
bool isLocalPath(const QString& path);

// The first page of a local file has the layout of a Firebird header page.
bool looksLikeDatabase(const QString& path);

// A copy cut short may still attach when the pages it lost are not read at
// attach time; its page inventory then counts more pages in use than the
// file holds. Throws DbError (I/O error, "File size is less than expected").
void checkNotTruncated(Database& db);

} // namespace platform::db
