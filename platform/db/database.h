#pragma once
// A connection to one Firebird database, embedded (plain file path) or on a
// server ("host:path", "host/port:path").

#include "platform/db/db_error.h"
#include "platform/db/fb_handle.h"

#include <QString>
#include <memory>
#include <set>

namespace Firebird { class IAttachment; class IStatement; class IMaster; class IUtil; }

namespace platform::db {

class Transaction;
class StatementCache;

struct Credentials {
    QString user = QStringLiteral("SYSDBA");
    QString password;
};

class Database {
public:
    Database();
    explicit Database(QString path, Credentials credentials = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void setPath(const QString& path) { path_ = path; }
    const QString& path() const { return path_; }
    void setCredentials(const Credentials& c) { credentials_ = c; }
    const Credentials& credentials() const { return credentials_; }

    void open();
    bool isOpen() const { return static_cast<bool>(attachment_); }
    // Rolls back every open transaction of this connection (a failed rollback
    // just forgets its handle).
    void rollbackTransactions();
    // Commits nothing: open transactions are rolled back first.
    void close();
    // Drops the attachment without asking anything of the server; the
    // Transaction and Query objects survive and work again after open().
    void forceClose();
    // Closes and opens on another path, keeping the transaction objects.
    void reopen(const QString& newPath);

    // Creates an empty database (UTF8, page size 16384 unless said otherwise).
    static void create(const QString& path, const Credentials& credentials = {}, int pageSize = 16384);
    // Drops the database file through the engine (must be open here, alone).
    void drop();

    // Prepared statements are cached per attachment, and each holds existence
    // locks on the tables it uses: DDL on such a table is refused ("object in
    // use", also for other connections to a server), so callers running DDL
    // empty the cache first.
    void clearStatementCache();

    // Increments on every attachment; queries use it to notice a reconnect.
    unsigned generation() const { return generation_; }

    Firebird::IAttachment* attachment() const { return attachment_.get(); }
    StatementCache& statementCache() { return *cache_; }

private:
    friend class Transaction;
    void registerTransaction(Transaction* t) { transactions_.insert(t); }
    void unregisterTransaction(Transaction* t) { transactions_.erase(t); }
    // Rolls back every transaction and ends the attachment; the transaction
    // and query objects stay for the next open().
    void endAttachment(bool reportFailure);

    QString path_;
    Credentials credentials_;
    FbHandle<Firebird::IAttachment> attachment_;
    std::unique_ptr<StatementCache> cache_;
    std::set<Transaction*> transactions_;
    unsigned generation_ = 0;
};

// Access to the client library's master interface (loaded once).
Firebird::IMaster* master();
Firebird::IUtil* util();

} // namespace platform::db
