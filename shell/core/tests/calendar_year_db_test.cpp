#include "shell/core/year_calendar.h"
#include "shell/testing/company_fixture.h"

namespace {

class CalendarYearDb : public ::testing::Test {
protected:
    platform::testing::TestDb t{QStringLiteral("company")};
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
    const QString libere = t.scalar(QStringLiteral(
        "select list(ZI||'.'||LUNA, ' ') from (select ZI, LUNA from ZILE_AN where LIBER='T' and DATA in "
        "('2024-01-01','2024-01-02','2024-01-24','2024-05-01','2024-05-03','2024-05-06','2024-06-24','2024-08-15',"
        "'2024-11-30','2024-12-01','2024-12-25','2024-12-26') order by DATA)"));
    EXPECT_EQ(libere, QStringLiteral("1.1 2.1 24.1 1.5 3.5 6.5 24.6 15.8 30.11 1.12 25.12 26.12"));
    EXPECT_EQ(t.scalar(QStringLiteral("select LIBER from ZILE_AN where DATA='2024-05-02'")), u"F");
    // May: 23 weekdays less 1, 3 and 6 May; June: 20 weekdays less 24 June (1 June is a Saturday)
    EXPECT_EQ(zileLucratoare(5, 2024), 20);
    EXPECT_EQ(t.scalar(QStringLiteral("select NRORE from ZILE_LUCRATOARE where LUNA=5 and ANUL=2024")), u"160");
    EXPECT_EQ(zileLucratoare(6, 2024), 19);
}

TEST_F(CalendarYearDb, YearWithoutKnownMovableHolidays)
{
    shell::GenereazaCalendarAn(2031, t.db, w, mesaje);
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ZILE_AN where AN=2031")), u"365");
    // April 2031: 22 weekdays, no Easter holidays listed for that year
    EXPECT_EQ(zileLucratoare(4, 2031), 22);
    EXPECT_EQ(shell::SarbatoriLegale(2031).size(), 12u);
    EXPECT_EQ(shell::SarbatoriLegale(2025).size(), 15u);
}

TEST_F(CalendarYearDb, SecondRunReportsAndKeepsOneYear)
{
    shell::GenereazaCalendarAn(2025, t.db, w, mesaje);
    ASSERT_TRUE(mesaje.empty());
    shell::GenereazaCalendarAn(2025, t.db, w, mesaje);
    ASSERT_GE(mesaje.log.size(), 1u);
    EXPECT_TRUE(mesaje.log.front().titlu.isEmpty());
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ZILE_AN where AN=2025")), u"365");
    EXPECT_EQ(t.scalar(QStringLiteral("select count(*) from ZILE_LUCRATOARE where ANUL=2025")), u"12");
}

} // namespace
