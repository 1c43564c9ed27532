#pragma once
// The calendar columns of treasury rows, from one date.

#include <QDate>

namespace treasury {

struct CalendarFields {
    int zi = 0, luna = 0, trimestru = 0, an = 0;
    int saptamina = 0;   // ISO-8601 week
};

CalendarFields calendarFields(const QDate& data);

} // namespace treasury
