/*
 * Checks the conversions between QDate and dd.MM.yyyy text, and the helpers that take a month and
 * a year as text. The expected first and last days are compared as dates, by passing the helpers'
 * text back through DataDinText, so a parsing mistake shows up in several tests at once.
 */
#include "shell/text/conversion.h"
#include "shell/text/month_dates.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(MonthDates, TextFormIsRomanianWhateverTheWorkstationLocale)
{
    // the program's own locale, not the workstation's (C on fresh machines)
    const QLocale anterior;
    // The default locale is process-wide, so it is put back at the end. EXPECT macros do not leave
    // the function, so a mismatch still reaches that line.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FormatDataScurta(), QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(TextDinData(QDate(2026, 12, 17)), QStringLiteral("17.12.2026"));
    EXPECT_EQ(DataDinText(QStringLiteral(" 05.03.2024 ")), QDate(2024, 3, 5));
    EXPECT_EQ(PrimaZiDinLuna("02", "2024"), QStringLiteral("01.02.2024"));
    QLocale::setDefault(anterior);
}

TEST(MonthDates, TextFormRoundTripsWithAFullYear)
{
    for (const QDate d : {QDate(2024, 2, 29), QDate(1999, 12, 31), QDate(2031, 1, 1)}) {
        EXPECT_EQ(DataDinText(TextDinData(d)), d) << TextDinData(d).toStdString();
        // The round trip alone would not show how the year is written: 1999 must appear as four
        // digits, not as 99.
        EXPECT_TRUE(TextDinData(d).contains(QString::number(d.year())));
    }
    EXPECT_THROW(DataDinText(QStringLiteral("nu e data")), ConversionError);
}

TEST(MonthDates, FirstAndLastDayOfTheMonth)
{
    // 1900 is divisible by 100 but not by 400, so its February has 28 days, while 2024 has 29. The
    // month may come with or without its leading zero.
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
    // Both ends of the month count as inside it, and the year must match as well as the month.
    EXPECT_TRUE(DataInLuna("03", "2024", QDate(2024, 3, 1)));
    EXPECT_TRUE(DataInLuna("3", "2024", QDate(2024, 3, 31)));
    EXPECT_FALSE(DataInLuna("03", "2024", QDate(2024, 4, 1)));
    EXPECT_FALSE(DataInLuna("03", "2024", QDate(2023, 3, 15)));
}
