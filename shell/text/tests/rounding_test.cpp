/*
 * Tables of inputs and expected results for rounding up, to the nearest integer, to a number of
 * decimals, and to multiples chosen by a mode string. The cases gather around halves and negative
 * numbers, where the routines differ: -2.5 becomes -2 when rounded up but -3 when rounded to the
 * nearest.
 */
#include "shell/text/rounding.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(Rounding, RotunjireInSus)
{
    const struct { long double x; int expected; } cases[] = {
        {2.1L, 3}, {2.0L, 2}, {-2.5L, -2}, {-0.5L, 0}, {0.0L, 0}, {0.0001L, 1}, {-3.0L, -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RotunjireInSus(c.x), c.expected) << static_cast<double>(c.x);
}

TEST(Rounding, RotunjireLaIntregHalvesAwayFromZeroIgnoringNoise)
{
    // A value just short of a half counts as the half: 2.4999999, short by 0.0000001, gives 3, but
    // 2.49999, short by 0.00001, gives 2. The tolerance lies between the two.
    const struct { double x; qint64 expected; } cases[] = {
        {2.5, 3}, {-2.5, -3}, {2.49999, 2}, {2.4999999, 3}, {-2.4999999, -3}, {-2.49999, -2},
        {0.5, 1}, {-0.5, -1}, {3.0, 3}, {0.0, 0}, {1234567.5, 1234568}, {-7.51, -8}, {7.49, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RotunjireLaIntreg(c.x), c.expected) << c.x;
}

TEST(Rounding, RotunjireZecimale)
{
    // 1.005 is stored slightly below its decimal value, so plain rounding of the stored number
    // would give 1.00 instead of 1.01.
    const struct { int zecimale; double x, expected; } cases[] = {
        {2, 1.005, 1.01}, {2, -1.005, -1.01}, {0, 2.5, 3}, {2, 0.125, 0.13}, {2, 1.004999, 1.0},
        {3, 2.0005, 2.001}, {2, 19.999, 20.0}, {4, 1.23456, 1.2346}, {2, 100.0, 100.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RotunjireZecimale(c.zecimale, c.x), c.expected) << c.zecimale << " " << c.x;
}

TEST(Rounding, MultipleFamily)
{
    using Fn = double (*)(const QString&, double);
    // Mode p goes up and m goes down, also below zero, so -1500 becomes -2000; exact multiples
    // stay put. Other modes take the nearest multiple, and ties go to the even one: 250 gives 200,
    // 350 gives 400.
    const struct { Fn fn; const char* mod; double x, expected; } cases[] = {
        {RotunjireLaSute, "m", 300, 300},   {RotunjireLaSute, "m", 349, 300},  {RotunjireLaSute, "p", 301, 400},
        {RotunjireLaSute, "", 250, 200},    {RotunjireLaSute, "x", 350, 400},  {RotunjireLaSute, "p", 300, 300},
        {RotunjireLaUnitati, "p", 7.0, 7},  {RotunjireLaUnitati, "p", 7.2, 8}, {RotunjireLaUnitati, "m", -7.2, -8},
        {RotunjireLaUnitati, "m", 7.9, 7},  {RotunjireLaUnitati, "P", 7.2, 7}, // modes are case-sensitive
        {RotunjireLaSutimi, "p", 1.234, 1.24}, {RotunjireLaSutimi, "m", 1.239, 1.23}, {RotunjireLaSutimi, "", 1.235, 1.24},
        {RotunjireLaZeci, "p", 1201, 1210}, {RotunjireLaZeci, "m", 1209, 1200}, {RotunjireLaZeci, "", 1205, 1200},
        {RotunjireLaMii, "p", 1001, 2000},  {RotunjireLaMii, "m", 1999, 1000}, {RotunjireLaMii, "", 2500, 2000},
        {RotunjireLaMii, "m", -1500, -2000},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.fn(QString::fromLatin1(c.mod), c.x), c.expected) << c.mod << " " << c.x;
}
