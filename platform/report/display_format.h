#pragma once
// Display formats of printed numbers ("#,0.00;-#,0.00", ",0.00", "#"…) with the
// Romanian separators: "." between thousands, "," before the decimals.

#include <QString>
#include <QVariant>

namespace platform::report {

// Sections "positive;negative;zero". '0' is a required digit, '#' an optional one,
// the first '.' is the decimal point, a ',' anywhere in the integer part asks for
// thousands separators; other characters (and quoted text) print as they stand.
QString formatNumber(double value, const QString& format);

// A field's value as printed: numbers through the format, dates as dd.MM.yyyy,
// everything else as text. An empty format prints numbers plainly.
QString formatValue(const QVariant& value, const QString& format);

} // namespace platform::report
