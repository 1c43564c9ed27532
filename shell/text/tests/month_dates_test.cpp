#include "shell/text/conversion.h"
#include "shell/text/month_dates.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(MonthDates, TextFormRoundTripsWithAFullYear)
{
    EXPECT_FALSE(FormatDataScurta().contains(QStringLiteral("yyyyy")));
    for (const QDate d : {QDate(2024, 2, 29), QDate(1999, 12, 31), QDate(2031, 1, 1)}) {
        EXPECT_EQ(DataDinText(TextDinData(d)), d) << TextDinData(d).toStdString();
        EXPECT_TRUE(TextDinData(d).contains(QString::number(d.year())));
    }
    EXPECT_THROW(DataDinText(QStringLiteral("nu e data")), ConversionError);
}

TEST(MonthDates, FirstAndLastDayOfTheMonth)
{
    const struct { const char* luna; const char* an; QDate first, last; } cases[] = {
        {"02", "2024", {2024, 2, 1}, {2024, 2, 29}},
        {"02", "2023", {2023, 2, 1}, {2023, 2, 28}},
        {"2", "1900", {1900, 2, 1}, {1900, 2, 28}},
        {"12", "2025", {2025, 12, 1}, {2025, 12, 31}},
        {"04", "2025", {2025, 4, 1}, {2025, 4, 30}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataDinText(PrimaZiDinLuna(c.luna, c.an)), c.first) << c.luna << "." << c.an;
        EXPECT_EQ(DataDinText(UltimaZiDinLuna(c.luna, c.an)), c.last) << c.luna << "." << c.an;
    }
}

TEST(MonthDates, BadMonthOrYearRaises)
{
    for (const auto& [luna, an] : {std::pair{"13", "2024"}, {"ab", "2024"}, {"01", ""}, {"0", "2024"}})
        EXPECT_THROW(PrimaZiDinLuna(luna, an), ConversionError) << luna << "." << an;
    EXPECT_THROW(DataInLuna("x", "2024", QDate(2024, 1, 1)), ConversionError);
}

TEST(MonthDates, DataInLuna)
{
    EXPECT_TRUE(DataInLuna("03", "2024", QDate(2024, 3, 1)));
    EXPECT_TRUE(DataInLuna("3", "2024", QDate(2024, 3, 31)));
    EXPECT_FALSE(DataInLuna("03", "2024", QDate(2024, 4, 1)));
    EXPECT_FALSE(DataInLuna("03", "2024", QDate(2023, 3, 15)));
}
