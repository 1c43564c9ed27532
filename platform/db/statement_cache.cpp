/*
 * Lends prepared statements by their exact SQL text and takes them back for reuse. Idle statements
 * sit in a list ordered by return, with a hash index of iterators into it, and the two must change
 * together. acquire takes an entry out of both, giveBack puts it in front and trims the tail.
 */
#include "platform/db/statement_cache.h"
#include "platform/db/database.h"
#include "platform/db/fb_status.h"

#include <firebird/Interface.h>

namespace platform::db {

StatementCache::StatementCache(Database& db, size_t capacity) : db_(db), capacity_(capacity) {}

StatementCache::~StatementCache() { clear(); }

FbHandle<Firebird::IStatement> StatementCache::acquire(const QString& sql, Firebird::ITransaction* tra)
{
    if (const auto hit = index_.find(sql); hit != index_.end()) {
        const Lru::iterator it = hit->second;
        index_.erase(hit);
        // The handle is moved out first, since erasing the entry destroys what it still holds.
        // While it is lent, the same text gets a second statement prepared.
        FbHandle<Firebird::IStatement> s = std::move(it->stmt);
        lru_.erase(it);
        return s;
    }
    Status st;
    const QByteArray text = sql.toUtf8();
    FbHandle<Firebird::IStatement> s(db_.attachment()->prepare(
        st.get(), tra, static_cast<unsigned>(text.size()), text.constData(), 3,
        Firebird::IStatement::PREPARE_PREFETCH_METADATA));
    st.check();
    return s;
}

void StatementCache::giveBack(const QString& sql, FbHandle<Firebird::IStatement> stmt, unsigned generation)
{
    if (!stmt || generation != db_.generation() || !db_.isOpen())
        return;   // the handle goes with the attachment it came from
    if (capacity_ == 0)
        return;
    lru_.push_front({sql, std::move(stmt)});
    index_.emplace(sql, lru_.begin());
    // At capacity 256, a 257th idle statement pushes out the one at the back.
    while (lru_.size() > capacity_)
        free(std::prev(lru_.end()));
}

void StatementCache::free(Lru::iterator it)
{
    auto [first, last] = index_.equal_range(it->sql);
    // Several entries may share the text, so the iterator decides which index entry goes.
    for (auto i = first; i != last; ++i)
        if (i->second == it) {
            index_.erase(i);
            break;
        }
    Status st;
    endOrRelease(it->stmt, st, [](auto* s, auto* status) { s->free(status); });
    lru_.erase(it);
}

void StatementCache::clear()
{
    index_.clear();
    for (Entry& e : lru_) {
        Status st;
        endOrRelease(e.stmt, st, [](auto* s, auto* status) { s->free(status); });
    }
    lru_.clear();
}

} // namespace platform::db
