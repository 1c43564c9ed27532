/*
 * Builds the day table of one year and the monthly working-time summary taken from it. Two
 * constant tables, one of fixed dates and one of offsets from Orthodox Easter, feed helpers that
 * turn a year into concrete dates. The generator writes every day first, then marks the holidays
 * as free, and counts the working days last, because each step updates or reads the rows left by
 * the one before. The merged holiday list is a separate result that the generator does not use.
 */
#include "shell/core/year_calendar.h"
#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

#include <algorithm>
#include <array>

namespace shell {

namespace {

// A public holiday kept from the first year the labour code lists it.
struct FixedHoliday {
    int day, month, firstYear;
};

// First year 0: a holiday in every year the calendar is made for.
constexpr std::array<FixedHoliday, 12> kFixedHolidays = {{{1, 1, 0}, {2, 1, 0}, {6, 1, 2024}, {7, 1, 2024},
                                                          {24, 1, 2017}, {1, 5, 0}, {1, 6, 2017}, {15, 8, 0},
                                                          {30, 11, 2012}, {1, 12, 0}, {25, 12, 0}, {26, 12, 0}}};

// Days counted from Orthodox Easter Sunday: Good Friday, the two days of Easter
// and the two days of Pentecost.
struct MovableHoliday {
    int daysFromEaster, firstYear;
};

// With Easter on 5 May 2024 the offsets give 3 May, 5 and 6 May, and 23 and 24 June.
constexpr std::array<MovableHoliday, 5> kMovableHolidays = {{{-2, 2018}, {0, 0}, {1, 0}, {49, 0}, {50, 0}}};

// The year limit is inclusive: 6 and 7 January appear for 2024 but not for 2023.
std::vector<QDate> fixedHolidays(int year)
{
    std::vector<QDate> days;
    for (const FixedHoliday& h : kFixedHolidays)
        if (year >= h.firstYear)
            days.emplace_back(year, h.month, h.day);
    return days;
}

std::vector<QDate> movableHolidays(int year)
{
    const QDate easter = orthodoxEaster(year);
    std::vector<QDate> days;
    for (const MovableHoliday& h : kMovableHolidays)
        if (year >= h.firstYear)
            days.push_back(easter.addDays(h.daysFromEaster));
    return days;
}

} // namespace

// For 2024: a=0, b=1, c=10, d=25, e=6, so d+e+114 is 145, which gives month 4 and day 22; adding
// 13 days yields 5 May 2024.
QDate orthodoxEaster(int year)
{
    // Meeus' algorithm gives the date in the Julian calendar; the Gregorian calendar
    // is 13 days ahead from 1900 to 2099 (the general rule covers other centuries).
    const int a = year % 4;
    const int b = year % 7;
    const int c = year % 19;
    const int d = (19 * c + 15) % 30;
    // d is at most 29, so the 34 keeps the left side of the remainder positive.
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    // For 2024 this is 20 - 5 - 2 = 13; from 2100 it becomes 14.
    const int julianLag = year / 100 - year / 400 - 2;
    return QDate(year, month, day).addDays(julianLag);
}

std::vector<QDate> SarbatoriLegale(int an)
{
    std::vector<QDate> out = fixedHolidays(an);
    const std::vector<QDate> mobile = movableHolidays(an);
    out.insert(out.end(), mobile.begin(), mobile.end());
    std::sort(out.begin(), out.end());
    // std::unique drops only neighbouring equals, so the sort must come first. In 2016 Easter fell
    // on 1 May, which is also a fixed holiday, and the date stays once.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The date must be valid: QDate numbers Monday to Sunday 1 to 7 but returns 0 for an invalid date,
// which has no entry in the table.
QString NumeZi(const QDate& data)
{
    static const std::array<QString, 7> nume = {
        QStringLiteral("Luni"),   QStringLiteral("Marti"),   QStringLiteral("Miercuri"), QStringLiteral("Joi"),
        QStringLiteral("Vineri"), QStringLiteral("Sambata"), QStringLiteral("Duminica")};
    return nume[static_cast<std::size_t>(data.dayOfWeek() - 1)];
}

void GenereazaCalendarAn(std::uint16_t an, platform::db::Database& db, platform::db::Transaction& tr, Mesaje& mesaje)
{
    const QString titlu;
    ScrieInBaza(tr, mesaje, titlu, [&] {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral(" insert into zile_an(data,ziua,zi,luna,an,liber) values "
                                "(:data,:ziua,:zi,:luna,:an,:liber) "));
        // Stepping until the year changes covers leap years without a day count.
        for (QDate d(an, 1, 1); d.year() == an; d = d.addDays(1)) {
            q.set(QStringLiteral("data"), d);
            q.set(QStringLiteral("ziua"), NumeZi(d));
            q.set(QStringLiteral("zi"), d.day());
            q.set(QStringLiteral("luna"), d.month());
            q.set(QStringLiteral("an"), static_cast<int>(an));
            q.set(QStringLiteral("liber"), d.dayOfWeek() >= 6 ? "T" : "F");
            q.execute();
        }
    });
    // Setting "T" again on a weekend or on a day found in both lists changes nothing, so the two
    // lists need no merging here.
    auto marcheazaLibere = [&](const std::vector<QDate>& zile) {
        ScrieInBaza(tr, mesaje, titlu, [&] {
            platform::db::Query q(tr);
            q.setSql(QStringLiteral(" update  zile_an set liber=:liber where zi=:zi and luna=:luna and an=:anul "));
            for (const QDate& z : zile) {
                q.set(QStringLiteral("liber"), "T");
                q.set(QStringLiteral("zi"), z.day());
                q.set(QStringLiteral("luna"), z.month());
                q.set(QStringLiteral("anul"), static_cast<int>(an));
                q.execute();
            }
        });
    };
    marcheazaLibere(fixedHolidays(an));
    marcheazaLibere(movableHolidays(an));
    // Runs after the holidays are marked, since it counts the rows still at "F". A month with 21
    // such days gets 168 hours.
    ScrieInBaza(tr, mesaje, titlu, [&] {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral(" insert into ZILE_LUCRATOARE(NRZILELUCRATOARE,luna,ANUL,nrore) select "
                                "count(*),luna,an,count(*)*8 from zile_an where liber=:liber and an=:an group by luna,an "));
        q.set(QStringLiteral("liber"), "F");
        q.set(QStringLiteral("an"), static_cast<int>(an));
        q.execute();
    });
}

} // namespace shell
