/*
 * Checks which greetings a user gets on a given day, from today's date, the birth date and the
 * name.
 */
#include "shell/core/main_window_setup.h"

#include <gtest/gtest.h>

using shell::FelicitariPentru;

TEST(Greetings, ByDate)
{
    struct Case {
        QDate azi, nastere;
        QStringList titluri;
    };
    // A birthday needs the same day and month, so 10 June does not match 6 October, and a null
    // birth date never matches. The year-end greeting runs from 15 to 31 December; on a birthday
    // it comes second.
    const std::vector<Case> cases = {
        {QDate(2024, 6, 10), QDate(), {}},
        {QDate(2024, 6, 10), QDate(1980, 6, 10), {"E ziua ta"}},
        {QDate(2024, 6, 10), QDate(1980, 10, 6), {}},
        {QDate(2024, 3, 8), QDate(), {"8 Martie"}},
        {QDate(2024, 12, 14), QDate(), {}},
        {QDate(2024, 12, 15), QDate(), {"Korvane va ureaza "}},
        {QDate(2024, 12, 31), QDate(1990, 12, 31), {"E ziua ta", "Korvane va ureaza "}},
        {QDate(2025, 1, 1), QDate(), {}},
    };
    for (const auto& c : cases) {
        QStringList titluri;
        for (const auto& f : FelicitariPentru(c.azi, c.nastere, QStringLiteral("Ana Pop")))
            titluri << f.titlu;
        EXPECT_EQ(titluri, c.titluri) << c.azi.toString(Qt::ISODate).toStdString();
    }
    const auto f = FelicitariPentru(QDate(2024, 6, 10), QDate(1980, 6, 10), QStringLiteral("Ana Pop"));
    EXPECT_EQ(f[0].text, QStringLiteral("Korvane va ureaza  \rLa multi ani Ana Pop !!!"));
    EXPECT_EQ(f[0].imagine, 4);
}
