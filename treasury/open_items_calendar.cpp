/*
 * Splits a date into its calendar columns, leaving zeros when the date is invalid.
 */
#include "treasury/open_items_calendar.h"

namespace treasury {

CalendarFields calendarFields(const QDate& data)
{
    CalendarFields c;
    if (!data.isValid())
        return c;
    c.zi = data.day();
    c.luna = data.month();
    c.an = data.year();
    // May gives (5-1)/3+1 = 2.
    c.trimestru = (data.month() - 1) / 3 + 1;
    c.saptamina = data.weekNumber();
    return c;
}

} // namespace treasury
