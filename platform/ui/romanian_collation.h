#pragma once
// Romanian alphabetical order without regard to letter case, for sorting texts
// and matching the filter row: a ă â b … i î … s ș t ț … z, with "ş" and "ţ"
// (cedilla, as older keyboards type them) equal to "ș" and "ț". Other accented
// letters sort with their base letter. The order is built in, so it is the same
// on every machine whatever locales are installed.

#include <QString>
#include <QStringView>
#include <string>

namespace platform::ui {

using CollationKey = std::u32string;

// Keys compare (with <) in Romanian order, case-insensitively.
CollationKey collationKey(QStringView text);
int compareRomanian(QStringView a, QStringView b);

// The text folded for matching: lower case, cedilla letters as comma letters.
QString foldForMatch(QStringView text);
// Whether `text` matches the filter typed by the user: it begins with the filter,
// or, when the filter holds "%" or "*", matches it as a pattern ("%" and "*" any
// run of characters, "_" and "?" one character). Case-insensitive.
bool matchesFilter(QStringView foldedText, QStringView foldedFilter);

} // namespace platform::ui
