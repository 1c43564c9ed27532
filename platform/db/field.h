#pragma once
// The value of one column of a query's current row, converted on request.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace platform::db {

class Query;
struct Column;

class Field {
public:
    bool isNull() const;
    QString asString() const;     // numbers in C locale, dates as yyyy-MM-dd
    qint32 asInt() const;         // error when the value does not fit 32 bits
    qint64 asInt64() const;
    double asDouble() const;
    bool asBool() const;
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;   // blobs and text as stored (UTF-8)
    QVariant value() const;       // null QVariant for SQL null
    QString name() const;

private:
    friend class Query;
    Field(const Query* q, int index) : q_(q), i_(index) {}
    // The value's bytes in the current row (nullptr for SQL null) and its column.
    const unsigned char* cell(const Column*& c) const;
    const Query* q_;
    int i_;
};

} // namespace platform::db
