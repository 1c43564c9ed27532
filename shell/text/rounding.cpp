/*
 * Rounds amounts either to the nearest integer or decimal, or to a multiple in a direction chosen
 * by a mode text. The functions for multiples scale the value until the multiple is 1, and
 * roundMultiple rounds it and scales it back; RotunjireZecimale does the same around
 * RotunjireLaIntreg.
 */
#include "shell/text/rounding.h"

#include <cmath>

namespace shell {

namespace {

// Ties to the even neighbour, whatever the floating-point environment says.
double roundHalfEven(double a)
{
    const double f = std::floor(a);
    const double diff = a - f;
    if (diff > 0.5)
        return f + 1;
    if (diff < 0.5)
        return f;
    // Exactly half way: 2.5 goes to 2, 3.5 to 4.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// a is X scaled so that the wanted multiple is 1; `back` undoes the scaling.
double roundMultiple(const QString& mod, double a, double (*back)(double))
{
    if (a - roundHalfEven(a) == 0)
        return back(roundHalfEven(a));
    // The half shift turns nearest into down or up: 2.3 becomes 1.8 or 2.8, giving 2 or 3. Exact
    // multiples must return earlier, or 3 with "m" would become 2.5 and end as 2.
    if (mod == u"m")
        a -= 0.5;
    else if (mod == u"p")
        a += 0.5;
    return back(roundHalfEven(a));
}

} // namespace

int RotunjireInSus(long double x)
{
    const long double whole = std::trunc(x);
    return static_cast<int>(whole) + (x - whole > 0 ? 1 : 0);
}

qint64 RotunjireLaIntreg(double x)
{
    // five decimals first, so that 2.4999999 counts as the half it stands for
    const double scaled = x * 100000.0;
    const double a = (x >= 0 ? std::floor(scaled + 0.5) : roundHalfEven(scaled)) / 100000.0;
    constexpr double half = 0.49999999999;
    if (a >= 0) {
        const double whole = std::trunc(a);
        return static_cast<qint64>(whole) + (a - whole >= half ? 1 : 0);
    }
    const double whole = std::trunc(a);
    return static_cast<qint64>(whole) - (whole - a >= half ? 1 : 0);
}

double RotunjireZecimale(int zecimale, double x)
{
    const double p = std::pow(10.0, zecimale);
    // 1.005 * 100 falls just below 100.5; the five-decimal step restores the half, giving 101 and
    // then 1.01.
    return static_cast<double>(RotunjireLaIntreg(x * p)) / p;
}

double RotunjireLaSutimi(const QString& mod, double x)
{
    return roundMultiple(mod, x * 100, [](double a) { return a / 100; });
}

double RotunjireLaUnitati(const QString& mod, double x)
{
    return roundMultiple(mod, x, [](double a) { return a; });
}

double RotunjireLaZeci(const QString& mod, double x)
{
    return roundMultiple(mod, x / 10, [](double a) { return a * 10; });
}

double RotunjireLaSute(const QString& mod, double x)
{
    return roundMultiple(mod, x / 100, [](double a) { return a * 100; });
}

double RotunjireLaMii(const QString& mod, double x)
{
    return roundMultiple(mod, x / 1000, [](double a) { return a * 1000; });
}

} // namespace shell
