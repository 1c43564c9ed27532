/*
 * Turns a QVariant into the bytes of one parameter slot. encodeParameter() sets the null flag,
 * then picks by column type a conversion of Value and a put function that stores the result.
 * Conversions throw instead of storing a substitute when the text, date or size does not fit.
 * Blobs take another path: their bytes are handed back to the caller, and the slot is left for the
 * blob id.
 */
#include "platform/db/parameter_encoding.h"
#include "platform/db/date_codec.h"
#include "platform/db/db_error.h"
#include "platform/db/numeric_text.h"

#include <ibase.h>

#include <QDateTime>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform::db {

namespace {

// The value as the parameter's type needs it, whatever type it came as.
class Value {
public:
    // Keeps a reference, not a copy, so the QVariant must outlive this object.
    explicit Value(const QVariant& v) : v_(v), type_(v.typeId()) {}

    bool isText() const { return type_ == QMetaType::QString || type_ == QMetaType::QByteArray; }
    bool isFloat() const { return type_ == QMetaType::Double || type_ == QMetaType::Float; }

    // Fractions are treated by source type: the double 12.5 rounds to 13, while the text "12.5" is
    // rejected by parseInteger().
    qint64 integer() const
    {
        if (isFloat())
            return std::llround(v_.toDouble());
        if (isText())
            return parseInteger(v_.toString());
        return v_.toLongLong();
    }

    // At scale 0 this is integer(), so text must then be a whole number. At a negative scale the
    // number 12 becomes 1200 for scale -2.
    qint64 scaled(int scale) const
    {
        if (scale == 0)
            return integer();
        if (isText())
            return parseScaled(v_.toString(), scale);
        if (isFloat()) {
            // Rounding to six decimals first restores halves lost in binary: 1.005 * 100 is
            // 100.49999999999999, becomes 100.5 and then 101. Without that step the result would
            // be 100.
            const double scaled = v_.toDouble() * static_cast<double>(pow10(-scale));
            // guard against representation noise (2.675 * 100 = 267.49999...)
            return std::llround(std::round(scaled * 1e6) / 1e6);
        }
        return v_.toLongLong() * pow10(-scale);
    }

    double real() const { return isText() ? parseDouble(v_.toString()) : v_.toDouble(); }

    // Text for character columns. Byte arrays pass unchanged, strings become UTF-8, and a date
    // with time loses its milliseconds. Fifteen significant digits hide the binary tail of a
    // double, so 0.1 + 0.2 is written as 0.3.
    QByteArray text() const
    {
        switch (type_) {
        case QMetaType::QByteArray:
            return v_.toByteArray();
        case QMetaType::QDate:
            return v_.toDate().toString(Qt::ISODate).toUtf8();
        case QMetaType::QDateTime:
            return v_.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        case QMetaType::Bool:
            return v_.toBool() ? "T" : "F";
        default:
            return isFloat() ? QByteArray::number(v_.toDouble(), 'g', 15) : v_.toString().toUtf8();
        }
    }

    // A value with a time part gives only its date. Text that QVariant cannot convert gets a
    // second try as an ISO date before the error.
    QDate date() const
    {
        QDate d = type_ == QMetaType::QDateTime ? v_.toDateTime().date() : v_.toDate();
        if (!d.isValid() && isText())
            d = QDate::fromString(v_.toString(), Qt::ISODate);
        if (!d.isValid())
            conversionError(QStringLiteral("Data '%1' nu este valida.").arg(v_.toString()));
        return d;
    }

    QTime time() const
    {
        QTime t = type_ == QMetaType::QDateTime ? v_.toDateTime().time() : v_.toTime();
        if (!t.isValid() && isText())
            t = QTime::fromString(v_.toString(), Qt::ISODate);
        if (!t.isValid())
            conversionError(QStringLiteral("Ora '%1' nu este valida.").arg(v_.toString()));
        return t;
    }

    // A plain date becomes midnight of that day. Text is read as ISO, and an invalid result
    // throws, so callers can split the value without checking it.
    QDateTime dateTime() const
    {
        QDateTime dt;
        if (type_ == QMetaType::QDate)
            dt = QDateTime(v_.toDate(), QTime(0, 0));
        else if (isText())
            dt = QDateTime::fromString(v_.toString(), Qt::ISODate);
        else
            dt = v_.toDateTime();
        if (!dt.isValid())
            conversionError(QStringLiteral("Data '%1' nu este valida.").arg(v_.toString()));
        return dt;
    }

    QByteArray bytes() const { return type_ == QMetaType::QByteArray ? v_.toByteArray() : v_.toString().toUtf8(); }
    bool boolean() const { return v_.toBool(); }

private:
    const QVariant& v_;
    int type_;
};

// Copies bytewise because the slot is plain bytes and need not be aligned for T.
template <typename T>
void put(unsigned char* data, T x)
{
    std::memcpy(data, &x, sizeof x);
}

// The range is checked after scaling: 400 at scale -2 is 40000, too large for a qint16 although
// 400 itself would fit. The error counts parameters from 1.
template <typename Int>
void putInteger(unsigned char* data, qint64 x, int position)
{
    if (x < std::numeric_limits<Int>::min() || x > std::numeric_limits<Int>::max())
        conversionError(QStringLiteral("Valoare prea mare pentru parametrul %1.").arg(position + 1));
    put(data, static_cast<Int>(x));
}

// The size check compares bytes and comes before any copy, so nothing is written past the slot.
// The error has the form of a server truncation error; with charSet 4 the byte length is divided
// by 4 to give the expected length in characters, like the actual one.
void putText(const Column& c, unsigned char* data, const QByteArray& bytes)
{
    if (static_cast<unsigned>(bytes.size()) > c.length)
        throw DbError(codes::arithmetic,
                      QStringLiteral("arithmetic exception, numeric overflow, or string truncation\n"
                                     "-string right truncation\n-expected length %1, actual %2")
                          .arg(c.charSet == 4 ? c.length / 4 : c.length)
                          .arg(QString::fromUtf8(bytes).size()),
                      {codes::arithmetic, 335544914});
    // Fixed-length text is padded with blanks to the full column length. Varying text is stored as
    // a two-byte length followed by the bytes, without padding.
    if (c.type == SQL_TEXT) {
        std::memset(data, ' ', c.length);
        std::memcpy(data, bytes.constData(), static_cast<size_t>(bytes.size()));
    } else {
        const auto len = static_cast<unsigned short>(bytes.size());
        std::memcpy(data, &len, sizeof len);
        std::memcpy(data + 2, bytes.constData(), len);
    }
}

} // namespace

bool encodeParameter(const Column& c, int position, const QVariant& v, unsigned char* message,
                     QByteArray& blobContents)
{
    unsigned char* data = message + c.offset;
    short* nullFlag = reinterpret_cast<short*>(message + c.nullOffset);
    // The data bytes are left as they were, since the flag alone makes the value null. A null blob
    // also returns false, so no blob is created for it.
    if (!v.isValid() || v.isNull()) {
        *nullFlag = -1;
        return false;
    }
    *nullFlag = 0;
    const Value x(v);
    switch (c.type) {
    case SQL_TEXT:
    case SQL_VARYING:
        putText(c, data, x.text());
        break;
    case SQL_SHORT:
        putInteger<qint16>(data, x.scaled(c.scale), position);
        break;
    case SQL_LONG:
        putInteger<qint32>(data, x.scaled(c.scale), position);
        break;
    case SQL_INT64:
        // No range check is needed: the slot is as wide as the scaled qint64.
        put(data, x.scaled(c.scale));
        break;
    case SQL_FLOAT:
        put(data, static_cast<float>(x.real()));
        break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        put(data, x.real());
        break;
    case SQL_TYPE_DATE:
        put(data, encodeDate(x.date()));
        break;
    case SQL_TYPE_TIME:
        put(data, encodeTime(x.time()));
        break;
    case SQL_TIMESTAMP: {
        const QDateTime dt = x.dateTime();
        put(data, ISC_TIMESTAMP{encodeDate(dt.date()), encodeTime(dt.time())});
        break;
    }
    case SQL_BOOLEAN:
        *data = x.boolean() ? 1 : 0;
        break;
    case SQL_BLOB:
        blobContents = x.bytes();
        return true;
    // This type carries no data; the flag set above is the whole value.
    case SQL_NULL:
        break;
    default:
        conversionError(QStringLiteral("Tip de parametru necunoscut (%1).").arg(c.type));
    }
    return false;
}

} // namespace platform::db
