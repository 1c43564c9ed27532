#pragma once
// Prepared statements kept per attachment, keyed by their final SQL text,
// found by hash and bounded: beyond the capacity the least recently returned
// statement is freed. Every cached statement holds existence locks on its
// tables, which is why DDL callers clear the cache first.
// A statement lent to a query is not lent again until it comes back.

#include "platform/db/fb_handle.h"

#include <QHashFunctions>
#include <QString>
#include <list>
#include <unordered_map>

namespace Firebird { class IStatement; class ITransaction; }

namespace platform::db {

class Database;

class StatementCache {
public:
    explicit StatementCache(Database& db, size_t capacity = 256);
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // An idle statement for the text, or one prepared now.
    FbHandle<Firebird::IStatement> acquire(const QString& sql, Firebird::ITransaction* tra);
    // Kept when it was prepared on the current attachment, released otherwise.
    void giveBack(const QString& sql, FbHandle<Firebird::IStatement> stmt, unsigned generation);
    // Frees every idle statement; lent ones are freed by their borrowers.
    void clear();
    size_t idleCount() const { return lru_.size(); }
    bool holds(const QString& sql) const { return index_.count(sql) != 0; }

private:
    struct Entry {
        QString sql;
        FbHandle<Firebird::IStatement> stmt;
    };
    using Lru = std::list<Entry>;
    struct TextHash {
        size_t operator()(const QString& s) const noexcept { return qHash(s); }
    };
    void free(Lru::iterator it);

    Database& db_;
    size_t capacity_;
    Lru lru_;                                              // most recently returned first
    std::unordered_multimap<QString, Lru::iterator, TextHash> index_;   // the same text may be idle twice
};

} // namespace platform::db
