#pragma once
// A transaction on one database: read_committed, rec_version, nowait, or waiting a
// bounded time for a locked row (LockTimeout). Many may exist per connection; they
// survive a reconnect of their database.

#include <QString>

namespace Firebird { class ITransaction; }

namespace platform::db {

class Database;

// How long a statement waits for a row another transaction holds before it fails.
struct LockTimeout {
    int seconds;
};

class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(Database& db, LockTimeout wait);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Database& database() const { return *db_; }

    void start();
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();
    bool inTransaction() const { return handle_ != nullptr; }
    int lockTimeout() const { return lockTimeout_; }   // seconds; 0 = no wait

    // Starts when not active (statements call this before they run).
    Firebird::ITransaction* active();

private:
    friend class Database;
    void detach(); // the attachment is gone: forget the handle

    Database* db_;
    int lockTimeout_ = 0;   // 0: no wait
    Firebird::ITransaction* handle_ = nullptr;
};

} // namespace platform::db
