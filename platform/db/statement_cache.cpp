#include "platform/db/statement_cache.h"
#include "platform/db/database.h"
#include "platform/db/fb_status.h"

#include <firebird/Interface.h>

namespace platform::db {

StatementCache::~StatementCache() { clear(); }

Firebird::IStatement* StatementCache::acquire(const QString& sql, Firebird::ITransaction* tra)
{
    const std::string key = sql.toStdString();
    for (auto it = idle_.begin(); it != idle_.end(); ++it) {
        if (it->sql == key) {
            Firebird::IStatement* s = it->stmt;
            idle_.erase(it);
            return s;
        }
    }
    Status st;
    Firebird::IStatement* s = db_.attachment()->prepare(
        st.get(), tra, 0, key.c_str(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    st.check();
    return s;
}

void StatementCache::giveBack(const QString& sql, Firebird::IStatement* stmt, unsigned generation)
{
    if (!stmt)
        return;
    if (generation != db_.generation() || !db_.isOpen()) {
        stmt->release();
        return;
    }
    idle_.push_front({sql.toStdString(), stmt});
    while (idle_.size() > capacity_) {
        Status st;
        idle_.back().stmt->free(st.get());
        if (st.failed())
            idle_.back().stmt->release();
        idle_.pop_back();
    }
}

void StatementCache::clear()
{
    for (auto& e : idle_) {
        Status st;
        e.stmt->free(st.get());
        if (st.failed())
            e.stmt->release();
    }
    idle_.clear();
}

} // namespace platform::db
