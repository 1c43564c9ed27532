#include "platform/db/transaction.h"
#include "platform/db/database.h"
#include "platform/db/fb_status.h"

#include <firebird/Interface.h>
#include <ibase.h>

namespace kdb {

namespace {
// read_committed, rec_version, nowait
const unsigned char kReadWrite[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                    isc_tpb_nowait};
const unsigned char kReadOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                   isc_tpb_nowait};

auto rollbackEnd = [](Firebird::ITransaction* t, Firebird::CheckStatusWrapper* st) { t->rollback(st); };
} // namespace

Transaction::Transaction(Database& db) : db_(&db) { db.registerTransaction(this); }

Transaction::~Transaction()
{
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
    handle_.reset(readOnly ? db_->attachment()->startTransaction(st.get(), sizeof kReadOnly, kReadOnly)
                           : db_->attachment()->startTransaction(st.get(), sizeof kReadWrite, kReadWrite));
    st.check();
    access_ = access;
}

Firebird::ITransaction* Transaction::active()
{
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
    handle_.ended();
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
    Status st;
    endOrRelease(handle_, st, rollbackEnd);
}

} // namespace kdb
