/*
 * Runs one statement through prepare, parameter writing, execution and row fetching. Preparation
 * is lazy: the first call that needs parameters or columns takes a statement from the cache and
 * sizes the message buffers. Parameter values live in the input buffer, blob contents wait in
 * pendingBlobs_ until execution, and each fetched row overwrites the output buffer. The stored
 * generation tells whether the handles still belong to the current attachment; if not, they are
 * dropped without a server call.
 */
#include "platform/db/query.h"
#include "platform/db/blob_io.h"
#include "platform/db/fb_status.h"
#include "platform/db/parameter_encoding.h"
#include "platform/db/statement_cache.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <algorithm>
#include <cstring>

namespace platform::db {

namespace {

// The server calls that end each handle, passed to endOrRelease by close() and releaseStatement().
auto closeCursor = [](Firebird::IResultSet* rs, Firebird::CheckStatusWrapper* st) { rs->close(st); };
auto freeStatement = [](Firebird::IStatement* s, Firebird::CheckStatusWrapper* st) { s->free(st); };

} // namespace

Query::Query(Transaction& tr) : tr_(&tr) {}

// The cursor is closed first, so the statement does not return to the cache with it still open.
Query::~Query()
{
    close();
    releaseStatement();
}

// Drops everything derived from the prepared statement, including parameter values, but keeps the
// text so that prepare() can start again. parsed_.sql must still be the text the statement was
// prepared from, because it is passed back to the cache with it.
void Query::releaseStatement()
{
    cursor_.reset();
    inMeta_.reset();
    outMeta_.reset();
    if (stmt_) {
        if (!onCurrentAttachment()) {
            stmt_.reset();   // the attachment is gone, and the statement with it
        } else if (stmtType_ == isc_info_sql_stmt_ddl) {
            // structure statements run once; keeping them would only crowd the cache
            Status st;
            endOrRelease(stmt_, st, freeStatement);
        } else {
            db().statementCache().giveBack(parsed_.sql, std::move(stmt_), generation_);
        }
    }
    inCols_.clear();
    outCols_.clear();
    paramIndex_.clear();
    paramPositions_.clear();
    colIndex_.clear();
    inBuf_.clear();
    outBuf_.clear();
    pendingBlobs_.clear();
    singleton_ = false;
    eof_ = true;
}

void Query::setSql(const QString& sql)
{
    setText(sql, false);
}

void Query::setRawSql(const QString& text)
{
    setText(text, true);
}

// The old statement is released before parsed_ changes, since it goes back to the cache under the
// old text. Raw text gets no names, so setting a parameter by name on it throws.
void Query::setText(const QString& text, bool raw)
{
    close();
    releaseStatement();
    text_ = text;
    raw_ = raw;
    if (raw) {
        parsed_.sql = text;
        parsed_.names.clear();
    } else {
        parsed_ = parseNamedParameters(text);
    }
}

// Does nothing when a statement of the current attachment is already there. Otherwise it fetches
// one, describes both messages and builds the name lookups.
void Query::prepare()
{
    if (stmt_ && !onCurrentAttachment())
        releaseStatement();   // a reconnect took the statement away
    if (stmt_)
        return;
    if (parsed_.sql.trimmed().isEmpty())
        throw DbError(0, QStringLiteral("Interogarea nu are text SQL."));
    Firebird::ITransaction* tra = tr_->active();
    stmt_ = db().statementCache().acquire(parsed_.sql, tra);
    // Recorded before anything can fail, because releaseStatement() compares it to decide whether
    // the handle is still usable.
    generation_ = db().generation();
    try {
        Status st;
        stmtType_ = stmt_->getType(st.get());
        inMeta_.reset(stmt_->getInputMetadata(st.get()));
        outMeta_.reset(stmt_->getOutputMetadata(st.get()));
        st.check();
        inCols_ = describeColumns(inMeta_.get());
        outCols_ = describeColumns(outMeta_.get());
        inBuf_.assign(inMeta_ ? inMeta_->getMessageLength(st.get()) : 0, 0);
        outBuf_.assign(outMeta_ ? outMeta_->getMessageLength(st.get()) : 0, 0);
        st.check();
        // Each parameter starts as null, so one that is never set is sent as NULL.
        for (const auto& c : inCols_)
            *reinterpret_cast<short*>(&inBuf_[c.nullOffset]) = -1;
        if (!raw_) {
            // Names are matched to input columns by position alone, so the counts must agree.
            if (parsed_.names.size() != inCols_.size())
                throw DbError(0, QStringLiteral("Numarul parametrilor nu corespunde instructiunii SQL."));
            // Repeated names share one entry. For ID, NAME, ID the index maps ID to 0 and NAME to
            // 1, and paramPositions_ becomes {0, 2} and {1}.
            for (size_t i = 0; i < parsed_.names.size(); ++i) {
                const int next = static_cast<int>(paramPositions_.size());
                const int entry = paramIndex_.add(parsed_.names[i], next);
                if (entry == next)
                    paramPositions_.emplace_back();
                paramPositions_[static_cast<size_t>(entry)].push_back(static_cast<int>(i));
            }
        }
        for (size_t i = 0; i < outCols_.size(); ++i)
            colIndex_.add(outCols_[i].alias, static_cast<int>(i));
    } catch (...) {
        // Leaves no half-described statement behind; the next use prepares from the beginning.
        releaseStatement();
        throw;
    }
}

bool Query::hasParam(QAnyStringView name) const
{
    prepareIfNeeded();
    return paramIndex_.find(name) >= 0;
}

// Lists each name once, in order of first appearance; empty for raw text.
std::vector<QString> Query::paramNames() const
{
    prepareIfNeeded();
    std::vector<QString> out;
    for (const auto& n : parsed_.names)
        if (std::find(out.begin(), out.end(), n) == out.end())
            out.push_back(n);
    return out;
}

// Setting a value while rows are open ends that result, and the query must be executed again. The
// value is written to every position of the name.
Query& Query::setVariant(QAnyStringView name, const QVariant& v)
{
    if (isOpen())
        close();
    prepareIfNeeded();
    const int entry = paramIndex_.find(name);
    if (entry < 0)
        throw DbError(0, QStringLiteral("Parametrul %1 nu exista in instructiunea SQL.").arg(name.toString()));
    for (int pos : paramPositions_[static_cast<size_t>(entry)])
        writeParam(pos, v);
    return *this;
}

Query& Query::set(QAnyStringView name, qint64 v) { return setVariant(name, QVariant::fromValue(v)); }
Query& Query::set(QAnyStringView name, double v) { return setVariant(name, QVariant(v)); }
Query& Query::set(QAnyStringView name, bool v) { return setVariant(name, QVariant(v)); }
Query& Query::set(QAnyStringView name, const QString& v) { return setVariant(name, QVariant(v)); }
Query& Query::set(QAnyStringView name, const QDate& v) { return setVariant(name, QVariant(v)); }
Query& Query::set(QAnyStringView name, const QTime& v) { return setVariant(name, QVariant(v)); }
Query& Query::set(QAnyStringView name, const QDateTime& v) { return setVariant(name, QVariant(v)); }
// Passing a QByteArray lets a blob column receive the bytes unchanged.
Query& Query::setBlob(QAnyStringView name, const QByteArray& data) { return setVariant(name, QVariant(data)); }
Query& Query::setNull(QAnyStringView name) { return setVariant(name, QVariant()); }

void Query::writeParam(int pos, const QVariant& v)
{
    // An earlier blob for this position must go, or execute() would still create it after the
    // parameter was set to something else.
    if (!pendingBlobs_.empty())
        std::erase_if(pendingBlobs_, [pos](const auto& b) { return b.first == pos; });
    QByteArray contents;
    if (encodeParameter(inCols_[static_cast<size_t>(pos)], pos, v, inBuf_.data(), contents))
        pendingBlobs_.emplace_back(pos, std::move(contents));
}

// The pending contents are kept after writing, so a repeated execute() creates new blobs in its
// transaction instead of reusing old ids. It must run before the input buffer is sent.
void Query::flushBlobs(Firebird::ITransaction* tra)
{
    for (const auto& [pos, bytes] : pendingBlobs_) {
        const ISC_QUAD id = writeBlob(db().attachment(), tra, bytes);
        std::memcpy(&inBuf_[inCols_[static_cast<size_t>(pos)].offset], &id, sizeof id);
    }
}

// Closes the previous result but keeps the parameter values, so a query can be run repeatedly with
// only some of them changed.
void Query::execute()
{
    close();
    prepare();
    Firebird::ITransaction* tra = tr_->active();
    flushBlobs(tra);
    Status& st = status();
    rowsAffected_ = 0;
    unsigned char* in = inBuf_.empty() ? nullptr : inBuf_.data();
    if (stmtType_ == isc_info_sql_stmt_select || stmtType_ == isc_info_sql_stmt_select_for_upd) {
        cursor_.reset(stmt_->openCursor(st.get(), tra, inMeta_.get(), in, outMeta_.get(), 0));
        st.check();
        // Must precede next(), which returns at once while eof_ is true. An empty result sets it
        // back to true.
        eof_ = false;
        next();
        return;
    }
    // no output message for plain DML: the engine then has nothing to fill
    const bool hasOutput = !outCols_.empty();
    stmt_->execute(st.get(), tra, inCols_.empty() ? nullptr : inMeta_.get(), in, hasOutput ? outMeta_.get() : nullptr,
                   hasOutput ? outBuf_.data() : nullptr);
    st.check();
    // asked of the server only when someone wants it: it costs a round trip
    rowsAffected_ = -1;
    // The single output row is already in outBuf_ and there is no cursor; singleton_ makes the
    // query count as open until next() or close().
    if (hasOutput) {
        singleton_ = true;
        eof_ = false;
    }
}

// Returns the same object each time and clears it, so an error must be checked before the next
// call to status().
Status& Query::status() const
{
    if (!status_)
        status_ = std::make_unique<Status>();
    return status_->reset();
}

// A value of -1 means not asked yet; the answer is then kept for later calls. Other statement
// types, and a lost attachment, give 0.
int Query::rowsAffected() const
{
    if (rowsAffected_ >= 0)
        return rowsAffected_;
    if (!stmt_ || !onCurrentAttachment())
        return 0;
    if (stmtType_ != isc_info_sql_stmt_insert && stmtType_ != isc_info_sql_stmt_update &&
        stmtType_ != isc_info_sql_stmt_delete)
        return rowsAffected_ = 0;
    Status st;
    const auto n = stmt_->getAffectedRecords(st.get());
    st.check();
    return rowsAffected_ = static_cast<int>(n);
}

bool Query::next()
{
    // After a reconnect the old cursor cannot be read; releasing it makes the query end here.
    if (stmt_ && !onCurrentAttachment())
        releaseStatement();
    if (singleton_) {
        singleton_ = false;
        eof_ = true;
        return false;
    }
    if (!cursor_ || eof_) {
        eof_ = true;
        return false;
    }
    Status& st = status();
    // Overwrites the previous row, so pointers obtained from fieldData() now show the new one.
    const int r = cursor_->fetchNext(st.get(), outBuf_.data());
    st.check();
    if (r == Firebird::IStatus::RESULT_NO_DATA) {
        eof_ = true;
        return false;
    }
    return true;
}

// Ends the result only: statement and parameter values stay for another execute(). A cursor of an
// earlier attachment is dropped without asking the server.
void Query::close()
{
    if (cursor_) {
        if (onCurrentAttachment()) {
            Status st;
            endOrRelease(cursor_, st, closeCursor);
        } else {
            cursor_.reset();
        }
    }
    singleton_ = false;
    eof_ = true;
}

int Query::columnCount() const
{
    prepareIfNeeded();
    return static_cast<int>(outCols_.size());
}

// Does not prepare, unlike columnCount(): before preparation there are no columns and the index
// throws. A negative index throws too, as it becomes a huge unsigned number.
QString Query::columnName(int i) const
{
    return column(i).alias;
}

void Query::missingColumn(QAnyStringView name)
{
    throw DbError(0, QStringLiteral("Coloana %1 nu exista in rezultat.").arg(name.toString()));
}

void Query::missingColumn(int i)
{
    throw DbError(0, QStringLiteral("Coloana %1 nu exista in rezultat.").arg(i));
}

void Query::noCurrentRow()
{
    throw DbError(0, QStringLiteral("Nu exista inregistrarea curenta."));
}

// The row holds only the blob's id, and the contents are read on each call. A null gives an empty
// array; without a current row fieldData() throws.
QByteArray Query::blobContents(int i) const
{
    bool isNull = false;
    const unsigned char* p = fieldData(i, isNull);
    if (isNull)
        return {};
    ISC_QUAD id;
    std::memcpy(&id, p, sizeof id);
    return readBlob(db().attachment(), tr_->active(), id);
}

} // namespace platform::db
