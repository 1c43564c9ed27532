// Romanian public holidays (labour code, art. 139) checked against dates written
// out by hand, not computed.
#include "shell/core/year_calendar.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Orthodox Easter Sunday as published by the Romanian Orthodox Church.
const struct {
    int year, month, day;
} kEaster[] = {
    {2010, 4, 4},  {2011, 4, 24}, {2012, 4, 15}, {2013, 5, 5},  {2014, 4, 20}, {2015, 4, 12}, {2016, 5, 1},
    {2017, 4, 16}, {2018, 4, 8},  {2019, 4, 28}, {2020, 4, 19}, {2021, 5, 2},  {2022, 4, 24}, {2023, 4, 16},
    {2024, 5, 5},  {2025, 4, 20}, {2026, 4, 12}, {2027, 5, 2},  {2028, 4, 16}, {2029, 4, 8},  {2030, 4, 28},
    {2031, 4, 13}, {2032, 5, 2},  {2033, 4, 24}, {2034, 4, 9},  {2035, 4, 29}, {2036, 4, 20}, {2037, 4, 5},
    {2038, 4, 25}, {2039, 4, 17}, {2040, 5, 6},
};

QString dayList(const std::vector<QDate>& days)
{
    QStringList parts;
    for (const QDate& d : days)
        parts << QStringLiteral("%1.%2").arg(d.day()).arg(d.month());
    return parts.join(u' ');
}

bool contains(const std::vector<QDate>& days, const QDate& d)
{
    return std::find(days.begin(), days.end(), d) != days.end();
}

} // namespace

TEST(PublicHolidays, OrthodoxEaster)
{
    for (const auto& e : kEaster)
        EXPECT_EQ(shell::orthodoxEaster(e.year), QDate(e.year, e.month, e.day)) << e.year;
}

// Good Friday from 2018; both days of Easter and of Pentecost in every year.
TEST(PublicHolidays, MovableFeastsFollowEaster)
{
    for (const auto& e : kEaster) {
        const QDate easter(e.year, e.month, e.day);
        const std::vector<QDate> days = shell::SarbatoriLegale(e.year);
        EXPECT_EQ(contains(days, easter.addDays(-2)), e.year >= 2018) << e.year;
        for (int after : {0, 1, 49, 50})
            EXPECT_TRUE(contains(days, easter.addDays(after))) << e.year << " Easter+" << after;
        EXPECT_TRUE(std::is_sorted(days.begin(), days.end())) << e.year;
        EXPECT_EQ(std::adjacent_find(days.begin(), days.end()), days.end()) << e.year;
    }
}

// Whole lists: each holiday from the year it was enacted (30 November 2012,
// 24 January and 1 June 2017, Good Friday 2018, 6 and 7 January 2024), and a day
// that is two holidays listed once.
TEST(PublicHolidays, YearsAroundEachNewHoliday)
{
    const struct {
        int year;
        const char* days;
    } cases[] = {
        {2011, "1.1 2.1 24.4 25.4 1.5 12.6 13.6 15.8 1.12 25.12 26.12"},
        {2012, "1.1 2.1 15.4 16.4 1.5 3.6 4.6 15.8 30.11 1.12 25.12 26.12"},
        {2016, "1.1 2.1 1.5 2.5 19.6 20.6 15.8 30.11 1.12 25.12 26.12"}, // Easter on 1 May
        {2017, "1.1 2.1 24.1 16.4 17.4 1.5 1.6 4.6 5.6 15.8 30.11 1.12 25.12 26.12"},
        {2018, "1.1 2.1 24.1 6.4 8.4 9.4 1.5 27.5 28.5 1.6 15.8 30.11 1.12 25.12 26.12"},
        {2023, "1.1 2.1 24.1 14.4 16.4 17.4 1.5 1.6 4.6 5.6 15.8 30.11 1.12 25.12 26.12"},
        {2024, "1.1 2.1 6.1 7.1 24.1 1.5 3.5 5.5 6.5 1.6 23.6 24.6 15.8 30.11 1.12 25.12 26.12"},
        {2026, "1.1 2.1 6.1 7.1 24.1 10.4 12.4 13.4 1.5 31.5 1.6 15.8 30.11 1.12 25.12 26.12"}, // Whit Monday on 1 June
        {2031, "1.1 2.1 6.1 7.1 24.1 11.4 13.4 14.4 1.5 1.6 2.6 15.8 30.11 1.12 25.12 26.12"}, // Pentecost on 1 June
    };
    for (const auto& c : cases)
        EXPECT_EQ(dayList(shell::SarbatoriLegale(c.year)), QString::fromLatin1(c.days)) << c.year;
}
