#pragma once
// Amounts typed or read as text in the system's number format: a comma before
// the decimals and a point between the thousands ("12,5", "1.234,50").

#include <QString>

namespace setup {

// The amount a spreadsheet cell holds: a number cell as it is (its text in the
// neutral form "1234.5"), a text cell in the system's format; 0 for an empty
// cell. Anything else raises shell::ConversionError naming the text.
double cellAmount(const QString& text, bool numberCell);

// Text in the system's format; false when it is not a number.
bool parseSystemAmount(const QString& text, double& value);

} // namespace setup
