#pragma once
// Numbers of the invoice exchange file and of the fiscal printer's fields,
// written the same whatever the workstation's regional settings.

#include <QString>

#include <optional>

namespace sales {

// A column's exact text ("12.50" from the database layer) in the file's
// decimal form: "." as separator, no trailing zeros ("12.5", "19"); "" for null.
QString zecimalSchimb(const QString& textBaza, bool isNull);
// The same value "as stored": the Romanian decimal comma kept ("12,5").
QString caStocatSchimb(const QString& textBaza, bool isNull);
// A number of the file or of a sheet cell: "." or "," as the decimal separator,
// no thousands separator, blanks around allowed. nullopt when it does not read
// (an empty text included).
std::optional<double> citesteNumarSchimb(const QString& text);
// The shortest general form of `v` with up to 15 significant digits, "." as
// separator, no exponent: 12.5, 3, -0.01.
QString numarGeneral(double v);

}  // namespace sales
