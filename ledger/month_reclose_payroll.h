#pragma once
// The payroll section of the month re-closing: the next month's payroll
// tables prepared from the working month (active employees with their salary
// settings and timesheet rows; the standing lists copied while the next month
// has no employee yet), employees who left removed from it with their
// employment period recorded, and every employee's seniority one month older.

#include "ledger/month_reclose_steps.h"

namespace ledger {

// One continue step.
void ActualizeazaSalarizarea(const Reinchidere& r);

// Seniority one month older: a month count reaching 12 becomes 0 and the year grows.
struct Vechime {
    int ani = 0, luni = 0;
};
Vechime OLunaInPlus(Vechime v);

} // namespace ledger
