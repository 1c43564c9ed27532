#pragma once
// The neutral text form of spreadsheet cells that the imports read: numbers with
// "." and no grouping (whole numbers without ".0"), dates "yyyy-mm-dd", date-times
// "yyyy-mm-dd hh:nn:ss", times "hh:nn:ss".

#include <QString>

namespace platform::files {

// Shortest text that reads back as the same double, never in exponent form.
QString neutralNumber(double value);

enum class DateSystem { From1900, From1904 };
enum class DatePart { Date, DateTime, Time };

// A serial day number as the sheet shows it. In the 1900 system serial 60 is the
// fictitious 29 February 1900, so the days before it are one off a plain count;
// that day comes out as "1900-02-29". A serial the sheet cannot show as a date
// (negative, or beyond 9999) comes out as a number.
QString neutralDate(double serial, DateSystem system, DatePart part);

// Whether a number format shows a date or a time, and which of the two parts.
// False for "General", plain numbers, percentages and text formats.
bool isDateFormat(const QString& formatCode, DatePart* part = nullptr);
// The same for the built-in format ids of the file formats (14 to 22, 45 to 47…).
bool isBuiltInDateFormat(int id, DatePart* part = nullptr);

} // namespace platform::files
