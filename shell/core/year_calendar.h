#pragma once
// The calendar of one year in the company database: every day with its
// weekday and whether it is free (weekends, Romanian public holidays), and
// the number of working days and hours of each month.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace shell {

// Orthodox Easter Sunday of a year, in the Gregorian calendar.
QDate orthodoxEaster(int year);

// Public holidays of a year in date order, each day once (a fixed holiday may
// coincide with a movable one), each holiday only from the year it was enacted.
std::vector<QDate> SarbatoriLegale(int an);

// Weekday name as ZILE_AN.ZIUA holds it ("Duminica" ... "Sambata").
QString NumeZi(const QDate& data);

// Fills ZILE_AN and ZILE_LUCRATOARE for the year in four steps, each in its
// own transaction on Tr; a failing step shows its database error (empty
// title), is rolled back, and the next step still runs.
void GenereazaCalendarAn(std::uint16_t an, platform::db::Database& db, platform::db::Transaction& tr, Mesaje& mesaje);

} // namespace shell
