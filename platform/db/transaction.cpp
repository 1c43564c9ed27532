#include "platform/db/transaction.h"
#include "platform/db/database.h"
#include "platform/db/fb_status.h"

#include <firebird/Interface.h>
#include <ibase.h>
#include <vector>

namespace platform::db {

namespace {
// read_committed, rec_version, nowait (read-write)
const unsigned char kTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                              isc_tpb_nowait};

// the same, waiting up to `seconds` for a locked row
std::vector<unsigned char> waitingTpb(int seconds)
{
    Status st;
    Firebird::IXpbBuilder* b = util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::TPB, nullptr, 0);
    st.check();
    for (unsigned char tag : {isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait})
        b->insertTag(st.get(), tag);
    b->insertInt(st.get(), isc_tpb_lock_timeout, seconds);
    const unsigned char* p = b->getBuffer(st.get());
    std::vector<unsigned char> out(p, p + b->getBufferLength(st.get()));
    b->dispose();
    st.check();
    return out;
}

} // namespace

Transaction::Transaction(Database& db) : db_(&db) { db.registerTransaction(this); }

Transaction::Transaction(Database& db, LockTimeout wait) : db_(&db), lockTimeout_(wait.seconds)
{
    db.registerTransaction(this);
}

Transaction::~Transaction()
{
    if (handle_) {
        Status st;
        handle_->rollback(st.get());
        if (st.failed())
            handle_->release();
        handle_ = nullptr;
    }
    if (db_)
        db_->unregisterTransaction(this);
}

void Transaction::start()
{
    if (handle_)
        throw DbError(0, QStringLiteral("Tranzactia este deja pornita."));
    if (!db_)
        throw DbError(0, QStringLiteral("Tranzactia nu mai are baza de date."));
    if (!db_->isOpen())
        db_->open();
    Status st;
    Firebird::ITransaction* t = nullptr;
    if (lockTimeout_ > 0) {
        const std::vector<unsigned char> tpb = waitingTpb(lockTimeout_);
        t = db_->attachment()->startTransaction(st.get(), static_cast<unsigned>(tpb.size()), tpb.data());
    } else {
        t = db_->attachment()->startTransaction(st.get(), sizeof kTpb, kTpb);
    }
    st.check();
    handle_ = t;
}

Firebird::ITransaction* Transaction::active()
{
    if (!handle_)
        start();
    return handle_;
}

void Transaction::commit()
{
    if (!handle_)
        throw DbError(0, QStringLiteral("Tranzactia nu este pornita."));
    Status st;
    handle_->commit(st.get());
    st.check();
    handle_ = nullptr;
}

void Transaction::commitRetaining()
{
    if (!handle_)
        throw DbError(0, QStringLiteral("Tranzactia nu este pornita."));
    Status st;
    handle_->commitRetaining(st.get());
    st.check();
}

void Transaction::rollback()
{
    if (!handle_)
        throw DbError(0, QStringLiteral("Tranzactia nu este pornita."));
    Status st;
    handle_->rollback(st.get());
    if (st.failed()) {
        // A broken connection: the handle is useless either way.
        DbError e = st.error();
        handle_->release();
        handle_ = nullptr;
        throw e;
    }
    handle_ = nullptr;
}

void Transaction::rollbackRetaining()
{
    if (!handle_)
        throw DbError(0, QStringLiteral("Tranzactia nu este pornita."));
    Status st;
    handle_->rollbackRetaining(st.get());
    st.check();
}

void Transaction::detach()
{
    if (handle_)
        handle_->release();
    handle_ = nullptr;
}

} // namespace platform::db
