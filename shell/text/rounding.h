#pragma once
// The program's rounding rules for amounts and quantities.

#include <QString>

namespace shell {

// Up to the next integer: 2.1 -> 3, 2.0 -> 2, -2.5 -> -2.
int RotunjireInSus(long double x);
// Nearest integer, halves away from zero; noise below 5 decimals is ignored
// (2.4999999 -> 3).
qint64 RotunjireLaIntreg(double x);
// Amounts to `zecimale` decimals, halves away from zero: (2, 1.005) -> 1.01.
double RotunjireZecimale(int zecimale, double x);

// Multiples of 0.01, 1, 10, 100, 1000. Mode "m" rounds down, "p" up, any other
// text to the nearest multiple (ties to the even multiple); a value that is
// already a multiple comes back unchanged.
double RotunjireLaSutimi(const QString& mod, double x);
double RotunjireLaUnitati(const QString& mod, double x);
double RotunjireLaZeci(const QString& mod, double x);
double RotunjireLaSute(const QString& mod, double x);
double RotunjireLaMii(const QString& mod, double x);

} // namespace shell
