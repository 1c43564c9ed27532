#pragma once
// A transaction on one database: read_committed, rec_version, nowait, or waiting a
// bounded time for a locked row (LockTimeout). Many may exist per connection; they
// survive a reconnect of their database.

#include "platform/db/fb_handle.h"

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
    enum class Access { ReadWrite, ReadOnly };

    explicit Transaction(Database& db);
    Transaction(Database& db, LockTimeout wait);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Database& database() const { return *db_; }
    // False once the database object is gone.
    bool hasDatabase() const { return db_ != nullptr; }

    void start(Access access = Access::ReadWrite);
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();
    bool inTransaction() const { return static_cast<bool>(handle_); }
    int lockTimeout() const { return lockTimeout_; }   // seconds; 0 = no wait
    bool isReadOnly() const { return inTransaction() && access_ == Access::ReadOnly; }
    // Ends the transaction whatever happens: rolls back, and when even that
    // fails (a broken connection) drops the handle.
    void rollBackOrDrop();

    // Starts (read-write) when not active; statements call this before they run.
    Firebird::ITransaction* active();

private:
    friend class Database;

    Database* db_;
    int lockTimeout_ = 0;   // 0: no wait
    FbHandle<Firebird::ITransaction> handle_;
    Access access_ = Access::ReadWrite;
};

} // namespace platform::db
