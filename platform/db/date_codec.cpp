/*
 * Converts between Qt's date and time types and the integer forms Firebird keeps in its messages,
 * leaving the calendar arithmetic to the client library's util().
 */
#include "platform/db/date_codec.h"
#include "platform/db/database.h"

namespace platform::db {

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
    // Firebird counts ten-thousandths of a second, Qt milliseconds: 1234 becomes 123, dropping the
    // last digit.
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
    // The inverse scaling: 123 ms goes out as 1230.
    return util()->encodeTime(static_cast<unsigned>(t.hour()), static_cast<unsigned>(t.minute()),
                              static_cast<unsigned>(t.second()), static_cast<unsigned>(t.msec() * 10));
}

} // namespace platform::db
