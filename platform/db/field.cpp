/*
 * Converts one column of a query's current row from Firebird's raw message bytes into Qt and C++
 * types. A typed getter typically asks cell() for the bytes and the column description, returns an
 * empty or zero result for SQL null, then switches on the column type. Getters lean on one
 * another: dates are rendered as text through asDate, and text columns become numbers through
 * asString. A Field holds only a pointer to its Query and an index, so the query must outlive it.
 */
#include "platform/db/field.h"
#include "platform/db/date_codec.h"
#include "platform/db/numeric_text.h"
#include "platform/db/query.h"

#include <ibase.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace platform::db {

namespace {

template <typename T>
T read(const unsigned char* p)
{
    // Copied rather than cast, since a plain byte pointer promises no alignment for T.
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// An integer column's stored value (value * 10^-scale); 0 for other types.
qint64 storedInteger(const Column& c, const unsigned char* p)
{
    switch (c.type) {
    case SQL_SHORT:
        return read<qint16>(p);
    case SQL_LONG:
        return read<qint32>(p);
    case SQL_INT64:
        return read<qint64>(p);
    default:
        return 0;
    }
}

// Being noreturn lets the getters end their switch here without a return value.
[[noreturn]] void notA(const Column& c, const char* what)
{
    conversionError(QStringLiteral("Coloana %1 nu este %2.").arg(c.alias, QLatin1String(what)));
}

} // namespace

// Sets c even for SQL null, so a caller must test the returned pointer, not c, before reading
// bytes.
const unsigned char* Field::cell(const Column*& c) const
{
    bool isNull = false;
    const unsigned char* p = q_->fieldData(i_, isNull);
    c = &q_->column(i_);
    return isNull ? nullptr : p;
}

bool Field::isNull() const
{
    const Column* c = nullptr;
    return cell(c) == nullptr;
}

QString Field::name() const { return q_->column(i_).alias; }

QVariant Field::value() const
{
    const Column* c = nullptr;
    const unsigned char* p = cell(c);
    if (!p)
        return {};
    switch (c->type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // A negative scale means decimals: 12.34 is stored as 1234 with scale -2 and goes out as a
        // double, while scale 0 keeps the exact 64-bit integer.
        if (c->scale < 0)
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
        // Subtype 1 is text; other blobs stay bytes, since decoding them as UTF-8 could damage
        // binary data.
        return c->subType == 1 ? QVariant(asString()) : QVariant(asBytes());
    default:
        return asString();
    }
}

QString Field::asString() const
{
    const Column* c = nullptr;
    const unsigned char* p = cell(c);
    if (!p)
        return {};
    switch (c->type) {
    case SQL_TEXT: {
        // fixed-width text is padded with blanks up to its byte length
        int len = static_cast<int>(c->length);
        // The length counts bytes, so trimming happens before decoding; a value made of blanks
        // alone comes out empty.
        while (len > 0 && p[len - 1] == ' ')
            --len;
        return QString::fromUtf8(reinterpret_cast<const char*>(p), len);
    }
    case SQL_VARYING:
        // Two length bytes come first, then the text; bytes past that length are not part of the
        // value.
        return QString::fromUtf8(reinterpret_cast<const char*>(p + 2), read<unsigned short>(p));
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        return scaledToString(storedInteger(*c, p), c->scale);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        // Fifteen significant digits hide the binary rounding tail, so 0.1 prints as 0.1.
        return QString::number(asDouble(), 'g', 15);
    case SQL_TYPE_DATE:
        return asDate().toString(Qt::ISODate);
    case SQL_TYPE_TIME:
        // Fractions of a second are dropped in text, here and for timestamps.
        return asTime().toString(QStringLiteral("HH:mm:ss"));
    case SQL_TIMESTAMP:
        return asDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case SQL_BOOLEAN:
        return *p ? QStringLiteral("True") : QStringLiteral("False");
    case SQL_BLOB:
        return QString::fromUtf8(q_->blobContents(i_));
    default:
        return {};
    }
}

qint64 Field::asInt64() const
{
    const Column* c = nullptr;
    const unsigned char* p = cell(c);
    if (!p)
        return 0;
    switch (c->type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const qint64 stored = storedInteger(*c, p);
        if (c->scale == 0)
            return stored;
        if (c->scale > 0)
            return stored * pow10(c->scale);
        // Halves round away from zero: 1250 at scale -2 is 12.5 and gives 13, while -1250 gives
        // -13.
        return std::llround(static_cast<double>(stored) / static_cast<double>(pow10(-c->scale)));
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
        notA(*c, "numerica");
    }
}

qint32 Field::asInt() const
{
    const qint64 v = asInt64();
    // 3000000000 fits asInt64 but is past 2147483647, so it throws instead of wrapping to a
    // negative number.
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw DbError(codes::int32Overflow,
                      QStringLiteral("Valoarea %1 a coloanei %2 nu incape in 32 de biti.").arg(v).arg(name()));
    return static_cast<qint32>(v);
}

double Field::asDouble() const
{
    const Column* c = nullptr;
    const unsigned char* p = cell(c);
    if (!p)
        return 0.0;
    switch (c->type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const double stored = static_cast<double>(storedInteger(*c, p));
        // 1234 at scale -2 gives 1234 / 100 = 12.34.
        if (c->scale < 0)
            return stored / static_cast<double>(pow10(-c->scale));
        return stored * static_cast<double>(pow10(c->scale));
    }
    case SQL_FLOAT:
        return read<float>(p);
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return read<double>(p);
    case SQL_TEXT:
    case SQL_VARYING:
    case SQL_BLOB:
        return parseDouble(asString());
    case SQL_BOOLEAN:
        return *p ? 1.0 : 0.0;
    default:
        notA(*c, "numerica");
    }
}

bool Field::asBool() const
{
    const Column* c = nullptr;
    const unsigned char* p = cell(c);
    if (!p)
        return false;
    if (c->type == SQL_BOOLEAN)
        return *p != 0;
    if (c->type == SQL_TEXT || c->type == SQL_VARYING) {
        const QString s = asString();
        // asString has trimmed the padding, so a wider CHAR column holding T still matches. The
        // comparison is exact: t or TRUE counts as false.
        return s == u'T' || s == u'1';
    }
    // Numbers are true when asInt64 gives non-zero; a date or time column ends in its conversion
    // error.
    return asInt64() != 0;
}

QDate Field::asDate() const
{
    const Column* c = nullptr;
    const unsigned char* p = cell(c);
    if (!p)
        return {};
    switch (c->type) {
    case SQL_TYPE_DATE:
        return decodeDate(read<ISC_DATE>(p));
    case SQL_TIMESTAMP:
        return decodeDate(read<ISC_TIMESTAMP>(p).timestamp_date);
    case SQL_TEXT:
    case SQL_VARYING: {
        // Ten characters cover yyyy-MM-dd, so 2024-03-15 10:20:30 yields its date. Text that does
        // not parse throws, unlike SQL null, which gives an invalid QDate.
        const QDate d = QDate::fromString(asString().left(10), Qt::ISODate);
        if (!d.isValid())
            conversionError(QStringLiteral("'%1' nu este o data valida").arg(asString()));
        return d;
    }
    default:
        notA(*c, "o data");
    }
}

QTime Field::asTime() const
{
    const Column* c = nullptr;
    const unsigned char* p = cell(c);
    if (!p)
        return {};
    switch (c->type) {
    case SQL_TYPE_TIME:
        return decodeTime(read<ISC_TIME>(p));
    // A timestamp yields its time half; text is not parsed here and reaches the error below.
    case SQL_TIMESTAMP:
        return decodeTime(read<ISC_TIMESTAMP>(p).timestamp_time);
    default:
        notA(*c, "o ora");
    }
}

QDateTime Field::asDateTime() const
{
    const Column* c = nullptr;
    const unsigned char* p = cell(c);
    if (!p)
        return {};
    switch (c->type) {
    case SQL_TIMESTAMP: {
        const auto ts = read<ISC_TIMESTAMP>(p);
        return QDateTime(decodeDate(ts.timestamp_date), decodeTime(ts.timestamp_time));
    }
    case SQL_TYPE_DATE:
        // A bare date becomes midnight of that day.
        return QDateTime(asDate(), QTime(0, 0));
    default:
        // Other types go through their text form; what does not parse as ISO gives an invalid
        // QDateTime, where asDate would throw.
        return QDateTime::fromString(asString(), Qt::ISODate);
    }
}

QByteArray Field::asBytes() const
{
    // Blobs are handed over undecoded, whatever their subtype. Other types go as the UTF-8 of
    // asString, so CHAR padding is gone and numbers are digits.
    if (q_->column(i_).type == SQL_BLOB)
        return q_->blobContents(i_);
    return asString().toUtf8();
}

} // namespace platform::db
