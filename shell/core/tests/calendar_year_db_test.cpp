/*
 * Generates whole calendar years into a test company database and reads the result back with SQL:
 * one row per day in ZILE_AN, with weekday name and free flag, and one row per month in
 * ZILE_LUCRATOARE, with working days and hours. Complaints go to the scripted messages, so an
 * empty log is how these tests recognise a run that went through. Each test works on its own
 * fixture object with its own database member.
 */
#include "shell/core/year_calendar.h"
#include "shell/testing/company_fixture.h"

#include <set>

namespace {

class CalendarYearDb : public ::testing::Test {
protected:
    platform::testing::TestDb t{QStringLiteral("company")};
    // Built on t.db, so it must stay declared below t: members are constructed in this order and
    // destroyed in reverse, which ends the transaction before its database goes.
    platform::db::Transaction w{t.db};
    shell::ScriptedMessages mesaje;

    int zileLucratoare(int luna, int an)
    {
        return t.scalar(QStringLiteral("select NRZILELUCRATOARE from ZILE_LUCRATOARE where LUNA=%1 and ANUL=%2").arg(luna).arg(an)).toInt();
    }
};

TEST_F(CalendarYearDb, LeapYearWithRomanianHolidays)
{
    shell::GenereazaCalendarAn(2024, t.db, w, mesaje);
    EXPECT_TRUE(mesaje.empty());
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ZILE_AN where AN=2024")), u"366");
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ZILE_AN where AN=2024 and LUNA=2")), u"29");
    EXPECT_EQ(t.scalar(QStringLiteral("select ZIUA from ZILE_AN where DATA='2024-03-01'")), u"Vineri");
    // The twelve dates are filtered by LIBER='T', so a holiday not marked free drops out of the
    // joined text. Other free days would not show up here, hence the separate check of 2 May, a
    // Thursday between two holidays.
    const QString libere = t.scalar(QStringLiteral(
        "select list(ZI||'.'||LUNA, ' ') from (select ZI, LUNA from ZILE_AN where LIBER='T' and DATA in "
        "('2024-01-01','2024-01-02','2024-01-24','2024-05-01','2024-05-03','2024-05-06','2024-06-24','2024-08-15',"
        "'2024-11-30','2024-12-01','2024-12-25','2024-12-26') order by DATA)"));
    EXPECT_EQ(libere, QStringLiteral("1.1 2.1 24.1 1.5 3.5 6.5 24.6 15.8 30.11 1.12 25.12 26.12"));
    EXPECT_EQ(t.scalar(QStringLiteral("select LIBER from ZILE_AN where DATA='2024-05-02'")), u"F");
    // May: 23 weekdays less 1, 3 and 6 May; June: 20 weekdays less 24 June (1 June is a Saturday)
    EXPECT_EQ(zileLucratoare(5, 2024), 20);
    // Eight hours for each working day: 20 * 8 = 160.
    EXPECT_EQ(t.scalar(QStringLiteral("select NRORE from ZILE_LUCRATOARE where LUNA=5 and ANUL=2024")), u"160");
    EXPECT_EQ(zileLucratoare(6, 2024), 19);
}

// Payroll's working days: weekdays less the holidays on weekdays, a day that is
// two holidays (or a holiday on a weekend) taken once.
TEST_F(CalendarYearDb, WorkingDaysNetOfHolidays)
{
    const struct {
        int an, luna, zile;
        const char* why;
    } cases[] = {
        {2019, 4, 20, "22 weekdays less Good Friday 26 and Easter Monday 29"},
        {2020, 1, 20, "23 weekdays less 1, 2 and 24; 6 and 7 January not yet holidays"},
        {2025, 1, 18, "23 weekdays less 1, 2, 6, 7 and 24"},
        {2026, 6, 21, "22 weekdays less 1 June, also Whit Monday"},
        {2031, 4, 20, "22 weekdays less Good Friday 11 and Easter Monday 14"},
        {2031, 6, 20, "21 weekdays less Whit Monday 2; 1 June is Pentecost Sunday"},
    };
    std::set<int> ani;
    // 2031 has two cases but may be generated only once: a second run for the same year writes to
    // the message log and would break the check below.
    for (const auto& c : cases)
        if (ani.insert(c.an).second)
            shell::GenereazaCalendarAn(static_cast<std::uint16_t>(c.an), t.db, w, mesaje);
    EXPECT_TRUE(mesaje.empty());
    for (const auto& c : cases)
        EXPECT_EQ(zileLucratoare(c.luna, c.an), c.zile) << c.luna << "/" << c.an << ": " << c.why;
    EXPECT_EQ(t.scalar(QStringLiteral("select LIBER from ZILE_AN where DATA='2031-04-11'")), u"T");
}

TEST_F(CalendarYearDb, SecondRunReportsAndKeepsOneYear)
{
    shell::GenereazaCalendarAn(2025, t.db, w, mesaje);
    ASSERT_TRUE(mesaje.empty());
    shell::GenereazaCalendarAn(2025, t.db, w, mesaje);
    // Asserted rather than expected, because front() on an empty log is undefined.
    ASSERT_GE(mesaje.log.size(), 1u);
    EXPECT_TRUE(mesaje.log.front().titlu.isEmpty());
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ZILE_AN where AN=2025")), u"365");
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ZILE_LUCRATOARE where ANUL=2025")), u"12");
}

} // namespace
