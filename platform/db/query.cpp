#include "platform/db/query.h"
#include "platform/db/fb_status.h"
#include "platform/db/statement_cache.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform::db {

struct Query::Column {
    unsigned type = 0;
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    unsigned charSet = 0;
    QString alias;
};

namespace {

constexpr unsigned kStmtSelect = isc_info_sql_stmt_select;
constexpr unsigned kStmtSelectForUpdate = isc_info_sql_stmt_select_for_upd;

[[noreturn]] void conversionError(const QString& what)
{
    throw DbError(0, what);
}

qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::vector<Query::Column> describe(Firebird::IMessageMetadata* meta);

QString scaledToString(qint64 v, int scale)
{
    if (scale >= 0)
        return QString::number(v * pow10(scale));
    const qint64 p = pow10(-scale);
    const bool neg = v < 0;
    const quint64 a = neg ? static_cast<quint64>(-(v + 1)) + 1 : static_cast<quint64>(v);
    QString s = QString::number(a / p);
    QString frac = QString::number(a % p).rightJustified(-scale, u'0');
    return (neg ? QStringLiteral("-") : QString()) + s + u'.' + frac;
}

qint64 parseInteger(const QString& s)
{
    bool ok = false;
    const qint64 v = s.trimmed().toLongLong(&ok);
    if (!ok)
        conversionError(QStringLiteral("'%1' nu este un numar intreg valid").arg(s));
    return v;
}

double parseDouble(const QString& s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    if (!ok)
        conversionError(QStringLiteral("'%1' nu este un numar valid").arg(s));
    return v;
}

// Exact decimal text to a scaled integer ("12.345" at scale -2 -> 1235, halves away from zero).
qint64 parseScaled(const QString& text, int scale)
{
    const QString s = text.trimmed();
    static const QRegularExpression re(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const auto m = re.match(s);
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0))
        conversionError(QStringLiteral("'%1' nu este un numar valid").arg(text));
    const int digits = -scale;
    QString frac = m.captured(3);
    const bool roundUp = frac.size() > digits && frac[digits] >= u'5';
    frac = frac.left(digits).leftJustified(digits, u'0');
    const QString whole = m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2);
    bool ok = false;
    qint64 v = (whole + frac).toLongLong(&ok);
    if (!ok)
        conversionError(QStringLiteral("'%1' este prea mare").arg(text));
    if (roundUp)
        ++v;
    return m.captured(1) == u'-' ? -v : v;
}

QDate decodeDate(ISC_DATE d)
{
    unsigned y = 0, m = 0, day = 0;
    util()->decodeDate(d, &y, &m, &day);
    return QDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(day));
}

QTime decodeTime(ISC_TIME t)
{
    unsigned h = 0, mi = 0, s = 0, f = 0;
    util()->decodeTime(t, &h, &mi, &s, &f);
    return QTime(static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s), static_cast<int>(f / 10));
}

ISC_DATE encodeDate(const QDate& d)
{
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day);   // one calendar conversion instead of three
    return util()->encodeDate(static_cast<unsigned>(y), static_cast<unsigned>(m), static_cast<unsigned>(day));
}

ISC_TIME encodeTime(const QTime& t)
{
    return util()->encodeTime(static_cast<unsigned>(t.hour()), static_cast<unsigned>(t.minute()),
                              static_cast<unsigned>(t.second()), static_cast<unsigned>(t.msec() * 10));
}

std::vector<Query::Column> describe(Firebird::IMessageMetadata* meta)
{
    std::vector<Query::Column> cols;
    if (!meta)
        return cols;
    Status st;
    const unsigned n = meta->getCount(st.get());
    st.check();
    cols.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        auto& c = cols[i];
        c.type = meta->getType(st.get(), i) & ~1u;
        c.subType = meta->getSubType(st.get(), i);
        c.scale = meta->getScale(st.get(), i);
        c.length = meta->getLength(st.get(), i);
        c.offset = meta->getOffset(st.get(), i);
        c.nullOffset = meta->getNullOffset(st.get(), i);
        c.charSet = meta->getCharSet(st.get(), i);
        const char* alias = meta->getAlias(st.get(), i);
        c.alias = QString::fromUtf8(alias ? alias : "");
        st.check();
    }
    return cols;
}

} // namespace

Query::Query(Database& db, Transaction& tr) : db_(&db), tr_(&tr) {}

Query::~Query()
{
    try {
        close();
    } catch (...) {
    }
    releaseStatement();
}

void Query::releaseStatement()
{
    if (cursor_) {
        cursor_->release();
        cursor_ = nullptr;
    }
    if (inMeta_) {
        inMeta_->release();
        inMeta_ = nullptr;
    }
    if (outMeta_) {
        outMeta_->release();
        outMeta_ = nullptr;
    }
    if (stmt_) {
        // structure statements run once; keeping them would only crowd the cache
        if (stmtType_ == isc_info_sql_stmt_ddl)
            stmt_->release();
        else
            db_->statementCache().giveBack(parsed_.sql, stmt_, generation_);
        stmt_ = nullptr;
    }
    inCols_.clear();
    outCols_.clear();
    recentColumns_ = {};
    recentParams_ = {};
    paramPos_.clear();
    colIndex_.clear();
    inBuf_.clear();
    outBuf_.clear();
    pendingBlobs_.clear();
    singleton_ = false;
    eof_ = true;
}

void Query::setSql(const QString& sql, bool raw)
{
    close();
    releaseStatement();
    text_ = sql;
    raw_ = raw;
    if (raw) {
        parsed_.sql = sql;
        parsed_.names.clear();
    } else {
        parsed_ = parseNamedParameters(sql);
    }
}

void Query::checkGeneration()
{
    if (stmt_ && generation_ != db_->generation()) {
        // The connection was closed under us: the handles are gone with it.
        if (cursor_)
            cursor_->release();
        cursor_ = nullptr;
        stmt_->release();
        stmt_ = nullptr;
        releaseStatement();
    }
}

void Query::prepare()
{
    checkGeneration();
    if (stmt_)
        return;
    if (parsed_.sql.trimmed().isEmpty())
        throw DbError(0, QStringLiteral("Interogarea nu are text SQL."));
    Firebird::ITransaction* tra = tr_->active();
    stmt_ = db_->statementCache().acquire(parsed_.sql, tra);
    generation_ = db_->generation();
    Status st;
    stmtType_ = stmt_->getType(st.get());
    inMeta_ = stmt_->getInputMetadata(st.get());
    outMeta_ = stmt_->getOutputMetadata(st.get());
    st.check();
    inCols_ = describe(inMeta_);
    outCols_ = describe(outMeta_);
    inBuf_.assign(inMeta_ ? inMeta_->getMessageLength(st.get()) : 0, 0);
    outBuf_.assign(outMeta_ ? outMeta_->getMessageLength(st.get()) : 0, 0);
    st.check();
    for (const auto& c : inCols_)
        *reinterpret_cast<short*>(&inBuf_[c.nullOffset]) = -1;
    if (!raw_) {
        if (parsed_.names.size() != inCols_.size())
            throw DbError(0, QStringLiteral("Numarul parametrilor nu corespunde instructiunii SQL."));
        for (size_t i = 0; i < parsed_.names.size(); ++i)
            paramPos_[parsed_.names[i]].push_back(static_cast<int>(i));
    }
    for (size_t i = 0; i < outCols_.size(); ++i) {
        const QString key = outCols_[i].alias.toUpper();
        if (!colIndex_.contains(key))
            colIndex_.insert(key, static_cast<int>(i));
    }
}

bool Query::hasParam(const QString& name) const
{
    const_cast<Query*>(this)->prepare();
    return paramPos_.contains(name.toUpper());
}

std::vector<QString> Query::paramNames() const
{
    const_cast<Query*>(this)->prepare();
    std::vector<QString> out;
    for (const auto& n : parsed_.names)
        if (std::find(out.begin(), out.end(), n) == out.end())
            out.push_back(n);
    return out;
}

Query& Query::setVariant(const QString& name, const QVariant& v)
{
    if (isOpen())
        close();
    if (!stmt_ || generation_ != db_->generation())
        prepare();
    // a literal name set row after row is remembered by its text's address
    const QChar* key = name.constData();
    for (const auto& r : recentParams_)
        if (r.text == key && r.size == name.size()) {
            for (int pos : *r.positions)
                writeParam(pos, v);
            return *this;
        }
    auto it = paramPos_.constFind(name);
    if (it == paramPos_.constEnd())
        it = paramPos_.constFind(name.toUpper());
    if (it == paramPos_.constEnd())
        throw DbError(0, QStringLiteral("Parametrul %1 nu exista in instructiunea SQL.").arg(name));
    if (!const_cast<QString&>(name).data_ptr().isMutable()) {
        recentParams_[recentParamNext_] = {key, name.size(), &*it};
        recentParamNext_ = (recentParamNext_ + 1) % recentParams_.size();
    }
    for (int pos : *it)
        writeParam(pos, v);
    return *this;
}

Query& Query::set(const QString& name, qint64 v) { return setVariant(name, QVariant::fromValue(v)); }
Query& Query::set(const QString& name, double v) { return setVariant(name, QVariant(v)); }
Query& Query::set(const QString& name, bool v) { return setVariant(name, QVariant(v)); }
Query& Query::set(const QString& name, const QString& v) { return setVariant(name, QVariant(v)); }
Query& Query::set(const QString& name, const QDate& v) { return setVariant(name, QVariant(v)); }
Query& Query::set(const QString& name, const QTime& v) { return setVariant(name, QVariant(v)); }
Query& Query::set(const QString& name, const QDateTime& v) { return setVariant(name, QVariant(v)); }
Query& Query::setBlob(const QString& name, const QByteArray& data) { return setVariant(name, QVariant(data)); }
Query& Query::setNull(const QString& name) { return setVariant(name, QVariant()); }

void Query::writeParam(int pos, const QVariant& v)
{
    const Column& c = inCols_[static_cast<size_t>(pos)];
    unsigned char* data = &inBuf_[c.offset];
    short* nullFlag = reinterpret_cast<short*>(&inBuf_[c.nullOffset]);
    if (!pendingBlobs_.empty()) {
        for (auto it = pendingBlobs_.begin(); it != pendingBlobs_.end(); ++it)
            if (it->first == pos) {
                pendingBlobs_.erase(it);
                break;
            }
    }
    if (!v.isValid() || v.isNull()) {
        *nullFlag = -1;
        return;
    }
    *nullFlag = 0;
    const int vt = v.typeId();
    const bool isText = vt == QMetaType::QString || vt == QMetaType::QByteArray;
    const bool isFloat = vt == QMetaType::Double || vt == QMetaType::Float;

    auto asInt64 = [&]() -> qint64 {
        if (isFloat)
            return std::llround(v.toDouble());
        if (isText)
            return parseInteger(v.toString());
        return v.toLongLong();
    };
    auto asScaled = [&](int scale) -> qint64 {
        if (scale == 0)
            return asInt64();
        if (isText)
            return parseScaled(v.toString(), scale);
        if (isFloat) {
            const double scaled = v.toDouble() * static_cast<double>(pow10(-scale));
            // guard against representation noise (2.675 * 100 = 267.49999...)
            return std::llround(std::round(scaled * 1e6) / 1e6);
        }
        return v.toLongLong() * pow10(-scale);
    };
    auto overflow = [&]() {
        conversionError(QStringLiteral("Valoare prea mare pentru parametrul %1.").arg(pos + 1));
    };

    switch (c.type) {
    case SQL_TEXT:
    case SQL_VARYING: {
        QByteArray bytes;
        if (vt == QMetaType::QByteArray)
            bytes = v.toByteArray();
        else if (vt == QMetaType::QDate)
            bytes = v.toDate().toString(Qt::ISODate).toUtf8();
        else if (vt == QMetaType::QDateTime)
            bytes = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        else if (vt == QMetaType::Bool)
            bytes = v.toBool() ? "T" : "F";
        else if (isFloat)
            bytes = QByteArray::number(v.toDouble(), 'g', 15);
        else
            bytes = v.toString().toUtf8();
        if (static_cast<unsigned>(bytes.size()) > c.length)
            throw DbError(codes::arithmetic,
                          QStringLiteral("arithmetic exception, numeric overflow, or string truncation\n"
                                         "-string right truncation\n-expected length %1, actual %2")
                              .arg(c.charSet == 4 ? c.length / 4 : c.length)
                              .arg(QString::fromUtf8(bytes).size()),
                          {codes::arithmetic, 335544914});
        if (c.type == SQL_TEXT) {
            std::memset(data, ' ', c.length);
            std::memcpy(data, bytes.constData(), static_cast<size_t>(bytes.size()));
        } else {
            const auto len = static_cast<unsigned short>(bytes.size());
            std::memcpy(data, &len, sizeof len);
            std::memcpy(data + 2, bytes.constData(), len);
        }
        break;
    }
    case SQL_SHORT: {
        const qint64 x = asScaled(c.scale);
        if (x < std::numeric_limits<qint16>::min() || x > std::numeric_limits<qint16>::max())
            overflow();
        const auto s = static_cast<qint16>(x);
        std::memcpy(data, &s, sizeof s);
        break;
    }
    case SQL_LONG: {
        const qint64 x = asScaled(c.scale);
        if (x < std::numeric_limits<qint32>::min() || x > std::numeric_limits<qint32>::max())
            overflow();
        const auto s = static_cast<qint32>(x);
        std::memcpy(data, &s, sizeof s);
        break;
    }
    case SQL_INT64: {
        const qint64 x = asScaled(c.scale);
        std::memcpy(data, &x, sizeof x);
        break;
    }
    case SQL_FLOAT: {
        const float f = static_cast<float>(isText ? parseDouble(v.toString()) : v.toDouble());
        std::memcpy(data, &f, sizeof f);
        break;
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        const double d = isText ? parseDouble(v.toString()) : v.toDouble();
        std::memcpy(data, &d, sizeof d);
        break;
    }
    case SQL_TYPE_DATE: {
        QDate d = vt == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        if (!d.isValid() && isText)
            d = QDate::fromString(v.toString(), Qt::ISODate);
        if (!d.isValid())
            conversionError(QStringLiteral("Data '%1' nu este valida.").arg(v.toString()));
        const ISC_DATE x = encodeDate(d);
        std::memcpy(data, &x, sizeof x);
        break;
    }
    case SQL_TYPE_TIME: {
        QTime t = vt == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
        if (!t.isValid() && isText)
            t = QTime::fromString(v.toString(), Qt::ISODate);
        if (!t.isValid())
            conversionError(QStringLiteral("Ora '%1' nu este valida.").arg(v.toString()));
        const ISC_TIME x = encodeTime(t);
        std::memcpy(data, &x, sizeof x);
        break;
    }
    case SQL_TIMESTAMP: {
        QDateTime dt;
        if (vt == QMetaType::QDate)
            dt = QDateTime(v.toDate(), QTime(0, 0));
        else if (isText)
            dt = QDateTime::fromString(v.toString(), Qt::ISODate);
        else
            dt = v.toDateTime();
        if (!dt.isValid())
            conversionError(QStringLiteral("Data '%1' nu este valida.").arg(v.toString()));
        ISC_TIMESTAMP x{encodeDate(dt.date()), encodeTime(dt.time())};
        std::memcpy(data, &x, sizeof x);
        break;
    }
    case SQL_BOOLEAN: {
        const unsigned char b = v.toBool() ? 1 : 0;
        *data = b;
        break;
    }
    case SQL_BLOB: {
        QByteArray bytes = vt == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
        pendingBlobs_.emplace_back(pos, std::move(bytes));
        break;
    }
    case SQL_NULL:
        break;
    default:
        conversionError(QStringLiteral("Tip de parametru necunoscut (%1).").arg(c.type));
    }
}

void Query::flushBlobs(Firebird::ITransaction* tra)
{
    for (const auto& [pos, bytes] : pendingBlobs_) {
        const Column& c = inCols_[static_cast<size_t>(pos)];
        ISC_QUAD id{};
        Status st;
        Firebird::IBlob* blob = db_->attachment()->createBlob(st.get(), tra, &id, 0, nullptr);
        st.check();
        constexpr int chunk = 32 * 1024;
        for (qsizetype off = 0; off < bytes.size(); off += chunk) {
            const auto len = static_cast<unsigned>(std::min<qsizetype>(chunk, bytes.size() - off));
            blob->putSegment(st.get(), len, bytes.constData() + off);
            if (st.failed()) {
                DbError e = st.error();
                blob->cancel(st.get());
                throw e;
            }
        }
        blob->close(st.get());
        st.check();
        std::memcpy(&inBuf_[c.offset], &id, sizeof id);
    }
}

void Query::execute()
{
    close();
    prepare();
    Firebird::ITransaction* tra = tr_->active();
    flushBlobs(tra);
    Status& st = status();
    rowsAffected_ = 0;
    unsigned char* in = inBuf_.empty() ? nullptr : inBuf_.data();
    if (stmtType_ == kStmtSelect || stmtType_ == kStmtSelectForUpdate) {
        cursor_ = stmt_->openCursor(st.get(), tra, inMeta_, in, outMeta_, 0);
        st.check();
        eof_ = false;
        next();
        return;
    }
    // no output message for plain DML: the engine then has nothing to fill
    const bool hasOutput = !outCols_.empty();
    stmt_->execute(st.get(), tra, inCols_.empty() ? nullptr : inMeta_, in, hasOutput ? outMeta_ : nullptr,
                   hasOutput ? outBuf_.data() : nullptr);
    st.check();
    // asked of the server only when someone wants it: it costs a round trip
    rowsAffected_ = -1;
    if (!outCols_.empty()) {
        singleton_ = true;
        eof_ = false;
    }
}

Status& Query::status() const
{
    if (!status_)
        status_ = std::make_unique<Status>();
    return status_->reset();
}

int Query::rowsAffected() const
{
    if (rowsAffected_ >= 0)
        return rowsAffected_;
    if (!stmt_ || generation_ != db_->generation())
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
    checkGeneration();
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
    const int r = cursor_->fetchNext(st.get(), outBuf_.data());
    st.check();
    if (r == Firebird::IStatus::RESULT_NO_DATA) {
        eof_ = true;
        return false;
    }
    return true;
}

void Query::close()
{
    if (cursor_) {
        if (generation_ == db_->generation() && db_->isOpen()) {
            Status st;
            cursor_->close(st.get());
            if (st.failed())
                cursor_->release();
        } else {
            cursor_->release();
        }
        cursor_ = nullptr;
    }
    singleton_ = false;
    eof_ = true;
}

int Query::columnCount() const
{
    const_cast<Query*>(this)->prepare();
    return static_cast<int>(outCols_.size());
}

QString Query::columnName(int i) const
{
    return column(i).alias;
}

int Query::columnIndex(const QString& name) const
{
    if (!stmt_ || generation_ != db_->generation())
        const_cast<Query*>(this)->prepare();
    // the same literal asked for row after row: its text pointer identifies it
    const QChar* key = name.constData();
    for (const auto& r : recentColumns_)
        if (r.text == key && r.size == name.size())
            return r.index;
    // callers mostly spell names in upper case already: skip the conversion then
    auto it = colIndex_.constFind(name);
    if (it == colIndex_.constEnd())
        it = colIndex_.constFind(name.toUpper());
    const int index = it != colIndex_.constEnd() ? *it : -1;
    // only literals (static text, never freed) may be remembered by address
    if (index >= 0 && !const_cast<QString&>(name).data_ptr().isMutable()) {
        recentColumns_[recentNext_] = {key, name.size(), index};
        recentNext_ = (recentNext_ + 1) % recentColumns_.size();
    }
    return index;
}

Field Query::field(const QString& name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw DbError(0, QStringLiteral("Coloana %1 nu exista in rezultat.").arg(name));
    return Field(this, i);
}

const Query::Column& Query::column(int i) const
{
    if (i < 0 || static_cast<size_t>(i) >= outCols_.size())
        throw DbError(0, QStringLiteral("Coloana %1 nu exista in rezultat.").arg(i));
    return outCols_[static_cast<size_t>(i)];
}

const unsigned char* Query::fieldData(int i, bool& isNull) const
{
    const Column& c = column(i);
    if (eof_)
        throw DbError(0, QStringLiteral("Nu exista inregistrarea curenta."));
    isNull = *reinterpret_cast<const short*>(&outBuf_[c.nullOffset]) != 0;
    return &outBuf_[c.offset];
}

QByteArray Query::readBlob(int i) const
{
    bool isNull = false;
    const unsigned char* p = fieldData(i, isNull);
    if (isNull)
        return {};
    ISC_QUAD id;
    std::memcpy(&id, p, sizeof id);
    Status st;
    Firebird::IBlob* blob = db_->attachment()->openBlob(st.get(), tr_->active(), &id, 0, nullptr);
    st.check();
    QByteArray out;
    char buf[32 * 1024];
    for (;;) {
        unsigned got = 0;
        const int r = blob->getSegment(st.get(), sizeof buf, buf, &got);
        if (st.failed()) {
            DbError e = st.error();
            blob->release();
            throw e;
        }
        out.append(buf, got);
        if (r == Firebird::IStatus::RESULT_NO_DATA)
            break;
    }
    blob->close(st.get());
    if (st.failed())
        blob->release();
    return out;
}

// ---- Field -----------------------------------------------------------------

bool Field::isNull() const
{
    bool n = false;
    q_->fieldData(i_, n);
    return n;
}

QString Field::name() const { return q_->column(i_).alias; }

QVariant Field::value() const
{
    bool n = false;
    const unsigned char* p = q_->fieldData(i_, n);
    if (n)
        return {};
    const auto& c = q_->column(i_);
    switch (c.type) {
    case SQL_TEXT:
    case SQL_VARYING:
        return asString();
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        if (c.scale < 0)
            return asDouble();
        return asInt64();
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return asDouble();
    case SQL_TYPE_DATE:
        return asDate();
    case SQL_TYPE_TIME:
        return asTime();
    case SQL_TIMESTAMP:
        return asDateTime();
    case SQL_BOOLEAN:
        return *p != 0;
    case SQL_BLOB:
        return c.subType == 1 ? QVariant(asString()) : QVariant(asBytes());
    default:
        return asString();
    }
}

QString Field::asString() const
{
    bool n = false;
    const unsigned char* p = q_->fieldData(i_, n);
    if (n)
        return {};
    const auto& c = q_->column(i_);
    switch (c.type) {
    case SQL_TEXT: {
        // fixed-width text is padded with blanks up to its byte length
        int len = static_cast<int>(c.length);
        while (len > 0 && p[len - 1] == ' ')
            --len;
        return QString::fromUtf8(reinterpret_cast<const char*>(p), len);
    }
    case SQL_VARYING: {
        unsigned short len;
        std::memcpy(&len, p, sizeof len);
        return QString::fromUtf8(reinterpret_cast<const char*>(p + 2), len);
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        return scaledToString(asInt64Raw(), c.scale);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QString::number(asDouble(), 'g', 15);
    case SQL_TYPE_DATE:
        return asDate().toString(Qt::ISODate);
    case SQL_TYPE_TIME:
        return asTime().toString(QStringLiteral("HH:mm:ss"));
    case SQL_TIMESTAMP:
        return asDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case SQL_BOOLEAN:
        return *p ? QStringLiteral("True") : QStringLiteral("False");
    case SQL_BLOB:
        return QString::fromUtf8(q_->readBlob(i_));
    default:
        return {};
    }
}

qint64 Field::asInt64Raw() const
{
    bool n = false;
    const unsigned char* p = q_->fieldData(i_, n);
    if (n)
        return 0;
    const auto& c = q_->column(i_);
    switch (c.type) {
    case SQL_SHORT: {
        qint16 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    case SQL_LONG: {
        qint32 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    case SQL_INT64: {
        qint64 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    default:
        return 0;
    }
}

qint64 Field::asInt64() const
{
    bool n = false;
    const unsigned char* p = q_->fieldData(i_, n);
    if (n)
        return 0;
    const auto& c = q_->column(i_);
    switch (c.type) {
    case SQL_LONG:
        if (c.scale == 0) {
            qint32 v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        [[fallthrough]];
    case SQL_SHORT:
    case SQL_INT64: {
        const qint64 raw = asInt64Raw();
        if (c.scale == 0)
            return raw;
        if (c.scale > 0)
            return raw * pow10(c.scale);
        return std::llround(static_cast<double>(raw) / static_cast<double>(pow10(-c.scale)));
    }
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return std::llround(asDouble());
    case SQL_BOOLEAN:
        return *p ? 1 : 0;
    case SQL_TEXT:
    case SQL_VARYING:
    case SQL_BLOB:
        return parseInteger(asString());
    default:
        conversionError(QStringLiteral("Coloana %1 nu este numerica.").arg(c.alias));
    }
}

qint32 Field::asInt() const
{
    const qint64 v = asInt64();
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw DbError(codes::int32Overflow,
                      QStringLiteral("Valoarea %1 a coloanei %2 nu incape in 32 de biti.").arg(v).arg(name()));
    return static_cast<qint32>(v);
}

double Field::asDouble() const
{
    bool n = false;
    const unsigned char* p = q_->fieldData(i_, n);
    if (n)
        return 0.0;
    const auto& c = q_->column(i_);
    switch (c.type) {
    case SQL_INT64:
        if (c.scale < 0) {
            qint64 v;
            std::memcpy(&v, p, sizeof v);
            return static_cast<double>(v) / static_cast<double>(pow10(-c.scale));
        }
        [[fallthrough]];
    case SQL_SHORT:
    case SQL_LONG: {
        const double raw = static_cast<double>(asInt64Raw());
        if (c.scale < 0)
            return raw / static_cast<double>(pow10(-c.scale));
        return raw * static_cast<double>(pow10(c.scale));
    }
    case SQL_FLOAT: {
        float f;
        std::memcpy(&f, p, sizeof f);
        return f;
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double d;
        std::memcpy(&d, p, sizeof d);
        return d;
    }
    case SQL_TEXT:
    case SQL_VARYING:
    case SQL_BLOB:
        return parseDouble(asString());
    case SQL_BOOLEAN:
        return *p ? 1.0 : 0.0;
    default:
        conversionError(QStringLiteral("Coloana %1 nu este numerica.").arg(c.alias));
    }
}

bool Field::asBool() const
{
    bool n = false;
    const unsigned char* p = q_->fieldData(i_, n);
    if (n)
        return false;
    const auto& c = q_->column(i_);
    if (c.type == SQL_BOOLEAN)
        return *p != 0;
    if (c.type == SQL_TEXT || c.type == SQL_VARYING) {
        const QString s = asString();
        return s == u'T' || s == u'1';
    }
    return asInt64() != 0;
}

QDate Field::asDate() const
{
    bool n = false;
    const unsigned char* p = q_->fieldData(i_, n);
    if (n)
        return {};
    const auto& c = q_->column(i_);
    switch (c.type) {
    case SQL_TYPE_DATE: {
        ISC_DATE d;
        std::memcpy(&d, p, sizeof d);
        return decodeDate(d);
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, p, sizeof ts);
        return decodeDate(ts.timestamp_date);
    }
    case SQL_TEXT:
    case SQL_VARYING: {
        const QDate d = QDate::fromString(asString().left(10), Qt::ISODate);
        if (!d.isValid())
            conversionError(QStringLiteral("'%1' nu este o data valida").arg(asString()));
        return d;
    }
    default:
        conversionError(QStringLiteral("Coloana %1 nu este o data.").arg(c.alias));
    }
}

QTime Field::asTime() const
{
    bool n = false;
    const unsigned char* p = q_->fieldData(i_, n);
    if (n)
        return {};
    const auto& c = q_->column(i_);
    switch (c.type) {
    case SQL_TYPE_TIME: {
        ISC_TIME t;
        std::memcpy(&t, p, sizeof t);
        return decodeTime(t);
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, p, sizeof ts);
        return decodeTime(ts.timestamp_time);
    }
    default:
        conversionError(QStringLiteral("Coloana %1 nu este o ora.").arg(c.alias));
    }
}

QDateTime Field::asDateTime() const
{
    bool n = false;
    const unsigned char* p = q_->fieldData(i_, n);
    if (n)
        return {};
    const auto& c = q_->column(i_);
    switch (c.type) {
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, p, sizeof ts);
        return QDateTime(decodeDate(ts.timestamp_date), decodeTime(ts.timestamp_time));
    }
    case SQL_TYPE_DATE:
        return QDateTime(asDate(), QTime(0, 0));
    default:
        return QDateTime::fromString(asString(), Qt::ISODate);
    }
}

QByteArray Field::asBytes() const
{
    const auto& c = q_->column(i_);
    if (c.type == SQL_BLOB)
        return q_->readBlob(i_);
    return asString().toUtf8();
}

} // namespace platform::db
