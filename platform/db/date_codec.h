#pragma once
// Dates and times in Firebird's message format.

#include <QDate>
#include <QTime>
#include <firebird/Interface.h>

namespace platform::db {

QDate decodeDate(ISC_DATE d);
QTime decodeTime(ISC_TIME t);
ISC_DATE encodeDate(const QDate& d);
ISC_TIME encodeTime(const QTime& t);

} // namespace platform::db
