#pragma once
// Prepared statements kept per attachment, keyed by their final SQL text.
// A statement lent to a query is not lent again until it comes back.

#include <QString>
#include <list>
#include <string>
#include <unordered_map>

namespace Firebird { class IStatement; class ITransaction; }

namespace platform::db {

class Database;

class StatementCache {
public:
    explicit StatementCache(Database& db) : db_(db) {}
    ~StatementCache();

    Firebird::IStatement* acquire(const QString& sql, Firebird::ITransaction* tra);
    void giveBack(const QString& sql, Firebird::IStatement* stmt, unsigned generation);
    // Frees every idle statement; lent ones are freed by their borrowers.
    void clear();
    size_t idleCount() const { return idle_.size(); }

private:
    struct Entry { std::string sql; Firebird::IStatement* stmt; };
    Database& db_;
    std::list<Entry> idle_;                // most recently returned first
    static constexpr size_t capacity_ = 256;
};

} // namespace platform::db
