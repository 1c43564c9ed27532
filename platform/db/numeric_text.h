#pragma once
// Numbers as text and scaled integers (NUMERIC/DECIMAL columns keep
// value * 10^-scale), converted exactly, without going through double.

#include <QString>

namespace platform::db {

inline qint64 pow10(int n)
{
    static constexpr qint64 powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
                                        10000000000, 100000000000, 1000000000000, 10000000000000,
                                        100000000000000, 1000000000000000, 10000000000000000,
                                        100000000000000000, 1000000000000000000};
    return n <= 0 ? 1 : powers[n < 18 ? n : 18];   // Firebird scales stay within 18 digits
}
// 1235 at scale -2 -> "12.35"
QString scaledToString(qint64 v, int scale);
// Exact decimal text to a scaled integer ("12.345" at scale -2 -> 1235, halves away from zero).
qint64 parseScaled(const QString& text, int scale);
// Both throw DbError (code 0) on text that is not a number.
qint64 parseInteger(const QString& s);
double parseDouble(const QString& s);

// A value this layer could not convert: DbError with code 0.
[[noreturn]] void conversionError(const QString& what);

} // namespace platform::db
