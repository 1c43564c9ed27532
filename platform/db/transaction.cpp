/*
 * Wraps one Firebird transaction whose handle exists only between a start and its end. Statements
 * ask active() for the handle, which starts a read-write transaction on demand and opens the
 * database if needed. A commit or rollback that ends the transaction leaves the object ready for
 * another start, while the retaining forms keep the same handle. Each object registers with its
 * Database and unregisters on destruction, unless the database has gone first.
 */
#include "platform/db/transaction.h"
#include "platform/db/database.h"
#include "platform/db/fb_status.h"

#include <firebird/Interface.h>
#include <ibase.h>
#include <vector>

namespace platform::db {

namespace {
// read-write, waiting up to `seconds` for a locked row
std::vector<unsigned char> waitingTpb(int seconds)
{
    Status st;
    Firebird::IXpbBuilder* b = util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::TPB, nullptr, 0);
    // Checked at once, because the builder pointer is used from the next line on.
    st.check();
    for (unsigned char tag : {isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait})
        b->insertTag(st.get(), tag);
    b->insertInt(st.get(), isc_tpb_lock_timeout, seconds);
    const unsigned char* p = b->getBuffer(st.get());
    // The bytes are copied out because the buffer belongs to the builder and goes away with
    // dispose().
    std::vector<unsigned char> out(p, p + b->getBufferLength(st.get()));
    b->dispose();
    st.check();
    return out;
}

// read_committed, rec_version, nowait
const unsigned char kReadWrite[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                    isc_tpb_nowait};
const unsigned char kReadOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                   isc_tpb_nowait};

auto rollbackEnd = [](Firebird::ITransaction* t, Firebird::CheckStatusWrapper* st) { t->rollback(st); };
} // namespace

Transaction::Transaction(Database& db) : db_(&db) { db.registerTransaction(this); }

Transaction::Transaction(Database& db, LockTimeout wait) : db_(&db), lockTimeout_(wait.seconds)
{
    db.registerTransaction(this);
}

Transaction::~Transaction()
{
    // The rollback comes before unregistering, so the transaction is still known to its database
    // while it ends.
    rollBackOrDrop();
    if (db_)
        db_->unregisterTransaction(this);
}

void Transaction::start(Access access)
{
    if (handle_)
        throw DbError(0, QStringLiteral("Tranzactia este deja pornita."));
    if (!db_)
        throw DbError(0, QStringLiteral("Tranzactia nu mai are baza de date."));
    if (!db_->isOpen())
        db_->open();
    Status st;
    const bool readOnly = access == Access::ReadOnly;
    // A lock timeout matters only to writers; a read-only start uses the fixed no-wait block even
    // when a timeout was given.
    if (lockTimeout_ > 0 && !readOnly) {
        const std::vector<unsigned char> tpb = waitingTpb(lockTimeout_);
        handle_.reset(db_->attachment()->startTransaction(st.get(), static_cast<unsigned>(tpb.size()), tpb.data()));
    } else {
        handle_.reset(readOnly ? db_->attachment()->startTransaction(st.get(), sizeof kReadOnly, kReadOnly)
                               : db_->attachment()->startTransaction(st.get(), sizeof kReadWrite, kReadWrite));
    }
    st.check();
    // Recorded only after the check, so a failed start leaves the previous access value.
    access_ = access;
}

Firebird::ITransaction* Transaction::active()
{
    // An already running transaction is returned as it is, so one started read-only stays
    // read-only.
    if (!handle_)
        start();
    return handle_.get();
}

void Transaction::commit()
{
    if (!handle_)
        throw DbError(0, QStringLiteral("Tranzactia nu este pornita."));
    Status st;
    handle_->commit(st.get());
    st.check();
    // Reached only after a successful commit. When check() throws, the handle is still held and
    // the caller can still roll back.
    handle_.ended();
}

void Transaction::commitRetaining()
{
    if (!handle_)
        throw DbError(0, QStringLiteral("Tranzactia nu este pornita."));
    Status st;
    // The work is committed but the handle stays valid, so inTransaction() remains true.
    handle_->commitRetaining(st.get());
    st.check();
}

void Transaction::rollback()
{
    if (!handle_)
        throw DbError(0, QStringLiteral("Tranzactia nu este pornita."));
    Status st;
    // a broken connection: the handle is useless either way
    if (!endOrRelease(handle_, st, rollbackEnd))
        st.check();
}

void Transaction::rollbackRetaining()
{
    if (!handle_)
        throw DbError(0, QStringLiteral("Tranzactia nu este pornita."));
    Status st;
    handle_->rollbackRetaining(st.get());
    st.check();
}

void Transaction::rollBackOrDrop()
{
    // The status is deliberately not checked: the destructor comes this way too and must not
    // throw.
    Status st;
    endOrRelease(handle_, st, rollbackEnd);
}

} // namespace platform::db
