/*
 * Pins the exact results of the date, text and colour routines: week numbers, ISO date parsing,
 * timestamp text, digit filtering, variant conversion and random colours. The tests share no
 * state, so they can run in any order. Fixed inputs are compared with literal results; the week
 * number is also checked against a day count, and a colour against a second generator with the
 * same seed.
 */
#include "shell/text/conversion.h"
#include "shell/text/date_text_routines.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace shell;

TEST(DateTextRoutines, SaptamanaAnuluiExamples)
{
    const struct { QDate d; int week; } cases[] = {
        {{2023, 1, 1}, 1},  {{2023, 1, 2}, 2},  {{2023, 12, 31}, 53}, {{2024, 1, 7}, 1},
        {{2024, 1, 8}, 2},  {{2024, 12, 31}, 53}, {{2025, 1, 5}, 1},  {{2025, 1, 6}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaptamanaAnului(c.d), c.week) << c.d.toString(Qt::ISODate).toStdString();
}

TEST(DateTextRoutines, SaptamanaAnuluiCountsMondayToSundayWeeksFromJanuaryFirst)
{
    // every day of years starting on each weekday, against a direct count
    for (int year = 2017; year <= 2029; ++year) {
        const QDate jan1(year, 1, 1);
        // 2023 starts on a Sunday, so lead is 6: 1 January gives (0 + 6) / 7 + 1 = 1 and 2 January
        // gives (1 + 6) / 7 + 1 = 2.
        const int lead = jan1.dayOfWeek() - 1;  // days of week 1 before 1 January
        for (QDate d = jan1; d.year() == year; d = d.addDays(1))
            ASSERT_EQ(SaptamanaAnului(d), (jan1.daysTo(d) + lead) / 7 + 1) << d.toString(Qt::ISODate).toStdString();
    }
}

TEST(DateTextRoutines, DataDinTextIso)
{
    // The date is taken as written and the offset does not shift it: in UTC this instant still
    // falls on 4 March.
    EXPECT_EQ(DataDinTextIso(QStringLiteral("2024-03-05T00:00:00+02:00")), QDate(2024, 3, 5));
    EXPECT_EQ(DataDinTextIso(QStringLiteral("2024-02-29")), QDate(2024, 2, 29));
    for (const char* bad : {"05.03.2024", "2023-02-29", "2024-3-5", "2024-13-01", "", "2024-03"})
        EXPECT_THROW(DataDinTextIso(QString::fromLatin1(bad)), ConversionError) << bad;
}

TEST(DateTextRoutines, TextDataOra)
{
    EXPECT_EQ(TextDataOra(QDate(2024, 3, 5), QTime(7, 4, 9)), QStringLiteral("2024-03-05 07:04:09"));
    EXPECT_EQ(TextDataOra(QDate(2024, 12, 31), QTime(23, 59, 0)), QStringLiteral("2024-12-31 23:59:00"));
}

TEST(DateTextRoutines, DoarCifre)
{
    EXPECT_EQ(DoarCifre(QStringLiteral("401.01")), QStringLiteral("40101"));
    EXPECT_EQ(DoarCifre(QStringLiteral("abc")), QString());
    // Superscript two is a number character but not a decimal digit, so it is dropped like the
    // letter and the space.
    EXPECT_EQ(DoarCifre(QString::fromUtf8("4ș1 ²0")), QStringLiteral("410"));
}

TEST(DateTextRoutines, TextDinVariant)
{
    EXPECT_EQ(TextDinVariant(QVariant()), QString());
    EXPECT_EQ(TextDinVariant(QVariant(QMetaType(QMetaType::QString))), QString());
    EXPECT_EQ(TextDinVariant(QVariant(QStringLiteral("abc"))), QStringLiteral("abc"));
    EXPECT_EQ(TextDinVariant(QVariant(42)), QStringLiteral("42"));
}

TEST(DateTextRoutines, CuloareAleatoareStaysHalfWay)
{
    QRandomGenerator rng(12345);
    for (int i = 0; i < 200; ++i) {
        const Culoare alb = CuloareAleatoare(0xFFFFFF, rng);
        const Culoare negru = CuloareAleatoare(0x000000, rng);
        // Halving the sum of base and draw gives 127 to 255 on a white base and 0 to 127 on a
        // black one.
        for (int shift : {16, 8, 0}) {
            EXPECT_GE((alb >> shift) & 0xFF, 127u);
            EXPECT_LE((negru >> shift) & 0xFF, 127u);
        }
        EXPECT_EQ(alb >> 24, 0u);
    }
    // the channels are drawn red, green, blue from the same generator
    QRandomGenerator a(7), b(7);
    const Culoare c = CuloareAleatoare(0x102030, a);
    const quint32 r = b.bounded(256u), g = b.bounded(256u), bl = b.bounded(256u);
    EXPECT_EQ(c, ((0x10 + r) / 2) << 16 | ((0x20 + g) / 2) << 8 | (0x30 + bl) / 2);
}
