#include "platform/db/transaction.h"
#include "platform/db/database.h"
#include "platform/db/fb_status.h"

#include <firebird/Interface.h>
#include <ibase.h>

namespace platform::db {

namespace {
// read_committed, rec_version, nowait (read-write)
const unsigned char kTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                              isc_tpb_nowait};
} // namespace

Transaction::Transaction(Database& db) : db_(&db) { db.registerTransaction(this); }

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
    Firebird::ITransaction* t = db_->attachment()->startTransaction(st.get(), sizeof kTpb, kTpb);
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
