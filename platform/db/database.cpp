/*
 * Attaches to, detaches from, creates and drops Firebird databases through the client's object
 * API. The ordinary ways of closing meet in endAttachment, which rolls back the transactions,
 * empties the statement cache and then detaches. Opening and ending an attachment both raise the
 * generation number, so anything prepared earlier can be recognised as stale. Transaction objects
 * are registered here but not owned.
 */
#include "platform/db/database.h"
#include "platform/db/client_library.h"
#include "platform/db/fb_status.h"
#include "platform/db/statement_cache.h"
#include "platform/db/transaction.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <QByteArray>
#include <memory>
#include <vector>

namespace platform::db {

// Fetched once; the first call also loads the client library.
Firebird::IMaster* master()
{
    static Firebird::IMaster* m = clientLibrary().fb_get_master_interface();
    return m;
}

Firebird::IUtil* util()
{
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

namespace {

Firebird::IProvider* provider()
{
    static Firebird::IProvider* p = master()->getDispatcher();
    return p;
}

struct Disposer {
    void operator()(Firebird::IXpbBuilder* b) const { b->dispose(); }
};

auto detachEnd = [](Firebird::IAttachment* a, Firebird::CheckStatusWrapper* st) { a->detach(st); };

// Connection parameters: credentials, UTF8 for every text, optional page size.
std::vector<unsigned char> buildDpb(const Credentials& c, int pageSize, bool create)
{
    Status st;
    std::unique_ptr<Firebird::IXpbBuilder, Disposer> b(
        util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::DPB, nullptr, 0));
    st.check();
    const QByteArray user = c.user.toUtf8();
    const QByteArray pass = c.password.toUtf8();
    // Empty credentials are left out of the block instead of being sent as empty strings.
    if (!user.isEmpty())
        b->insertString(st.get(), isc_dpb_user_name, user.constData());
    if (!pass.isEmpty())
        b->insertString(st.get(), isc_dpb_password, pass.constData());
    b->insertString(st.get(), isc_dpb_lc_ctype, "UTF8");
    b->insertTag(st.get(), isc_dpb_utf8_filename);
    if (create) {
        b->insertInt(st.get(), isc_dpb_page_size, pageSize);
        b->insertString(st.get(), isc_dpb_set_db_charset, "UTF8");
        b->insertInt(st.get(), isc_dpb_sql_dialect, 3);
    }
    st.check();
    const unsigned char* p = b->getBuffer(st.get());
    return std::vector<unsigned char>(p, p + b->getBufferLength(st.get()));
}

} // namespace

Database::Database() : cache_(std::make_unique<StatementCache>(*this)) {}

Database::Database(QString path, Credentials credentials)
    : path_(std::move(path)), credentials_(std::move(credentials)), cache_(std::make_unique<StatementCache>(*this))
{
}

Database::~Database()
{
    // A failed detach is not reported here, since a destructor must not throw.
    if (attachment_)
        endAttachment(false);
    // Transactions may outlive the connection; clearing their pointer keeps them from reaching a
    // destroyed object.
    for (Transaction* t : transactions_)
        t->db_ = nullptr;
}

void Database::open()
{
    if (attachment_)
        return;
    if (path_.isEmpty())
        throw DbError(codes::ioError, QStringLiteral("I/O error: database path is empty"));
    const auto dpb = buildDpb(credentials_, 0, false);
    Status st;
    const QByteArray p = path_.toUtf8();
    attachment_.reset(provider()->attachDatabase(st.get(), p.constData(), static_cast<unsigned>(dpb.size()), dpb.data()));
    st.check();
    // Reached only after a successful attach.
    ++generation_;
}

void Database::rollbackTransactions()
{
    for (Transaction* t : transactions_)
        t->rollBackOrDrop();
}

void Database::endAttachment(bool reportFailure)
{
    rollbackTransactions();
    // The cached statements belong to this attachment, so they go before it is detached.
    cache_->clear();
    Status st;
    const bool ended = endOrRelease(attachment_, st, detachEnd);
    // Raised even when detaching failed, because the old attachment is no longer used either way.
    ++generation_;
    if (!ended && reportFailure)
        st.check();
}

void Database::close()
{
    if (attachment_)
        endAttachment(true);
}

void Database::forceClose()
{
    if (attachment_)
        endAttachment(false);
}

// The path changes before opening, so if open() throws, the object stays closed with the new path.
void Database::reopen(const QString& newPath)
{
    forceClose();
    path_ = newPath;
    open();
}

void Database::create(const QString& path, const Credentials& credentials, int pageSize)
{
    const auto dpb = buildDpb(credentials, pageSize, true);
    Status st;
    const QByteArray p = path.toUtf8();
    FbHandle<Firebird::IAttachment> a(
        provider()->createDatabase(st.get(), p.constData(), static_cast<unsigned>(dpb.size()), dpb.data()));
    st.check();
    // The attachment that creation returns is ended at once; callers open the new database
    // separately.
    if (!endOrRelease(a, st, detachEnd))
        st.check();
}

void Database::drop()
{
    if (!attachment_)
        open();
    for (Transaction* t : transactions_)
        if (t->inTransaction())
            t->rollback();
    cache_->clear();
    Status st;
    attachment_->dropDatabase(st.get());
    st.check();
    // A successful drop has already used up the attachment, so the handle is only marked as ended.
    // After a failed drop, the check above throws and the attachment is kept.
    attachment_.ended();
    ++generation_;
}

void Database::clearStatementCache()
{
    cache_->clear();
}

} // namespace platform::db
