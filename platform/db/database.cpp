#include "platform/db/database.h"
#include "platform/db/fb_status.h"
#include "platform/db/statement_cache.h"
#include "platform/db/transaction.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <QByteArray>
#include <vector>

namespace platform::db {

Firebird::IMaster* master()
{
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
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

// Connection parameters: credentials, UTF8 for every text, optional page size.
std::vector<unsigned char> buildDpb(const Credentials& c, int pageSize, bool create)
{
    Status st;
    Firebird::IXpbBuilder* b = util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::DPB, nullptr, 0);
    st.check();
    const QByteArray user = c.user.toUtf8();
    const QByteArray pass = c.password.toUtf8();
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
    std::vector<unsigned char> out(p, p + b->getBufferLength(st.get()));
    b->dispose();
    return out;
}

} // namespace

Database::Database() : cache_(std::make_unique<StatementCache>(*this)) {}

Database::Database(QString path, Credentials credentials)
    : path_(std::move(path)), credentials_(std::move(credentials)), cache_(std::make_unique<StatementCache>(*this))
{
}

Database::~Database()
{
    try {
        forceClose();
    } catch (...) {
    }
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
    Firebird::IAttachment* a = provider()->attachDatabase(st.get(), p.constData(),
                                                          static_cast<unsigned>(dpb.size()), dpb.data());
    st.check();
    attachment_ = a;
    ++generation_;
}

void Database::rollbackTransactions()
{
    for (Transaction* t : transactions_) {
        if (t->inTransaction()) {
            try {
                t->rollback();
            } catch (...) {
                t->detach();
            }
        }
    }
}

void Database::close()
{
    if (!attachment_)
        return;
    rollbackTransactions();
    cache_->clear();
    Status st;
    attachment_->detach(st.get());
    if (st.failed()) {
        DbError e = st.error();
        attachment_->release();
        attachment_ = nullptr;
        ++generation_;
        throw e;
    }
    attachment_ = nullptr;
    ++generation_;
}

void Database::forceClose()
{
    if (!attachment_)
        return;
    rollbackTransactions();
    cache_->clear();
    Status st;
    attachment_->detach(st.get());
    if (st.failed())
        attachment_->release();
    attachment_ = nullptr;
    ++generation_;
}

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
    Firebird::IAttachment* a = provider()->createDatabase(st.get(), p.constData(),
                                                          static_cast<unsigned>(dpb.size()), dpb.data());
    st.check();
    a->detach(st.get());
    if (st.failed()) {
        a->release();
        st.check();
    }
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
    if (st.failed()) {
        st.check();
    }
    attachment_ = nullptr;
    ++generation_;
}

void Database::clearStatementCache()
{
    cache_->clear();
}

} // namespace platform::db
