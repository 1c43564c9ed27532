#pragma once
// A transaction on one database: read_committed, rec_version, nowait.
// Many may exist per connection; they survive a reconnect of their database.

#include <QString>

namespace Firebird { class ITransaction; }

namespace platform::db {

class Database;

class Transaction {
public:
    explicit Transaction(Database& db);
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

    // Starts when not active (statements call this before they run).
    Firebird::ITransaction* active();

private:
    friend class Database;
    void detach(); // the attachment is gone: forget the handle

    Database* db_;
    Firebird::ITransaction* handle_ = nullptr;
};

} // namespace platform::db
