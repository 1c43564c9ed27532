#pragma once
// The texts of the download progress display.

#include <QLocale>
#include <QString>

namespace admin {

// Under 1024 as "1.023,00 B", else KB, or MB from 1024 KB on; two decimals,
// thousands grouped in the locale's way.
QString GetFormattedBytes(double bytes, const QLocale& locale = QLocale());

// "1 d 1 h 0 m 0 s": days only when there are any, hours when there are days
// or hours, minutes and seconds always.
QString GetFormattedTime(double seconds);

} // namespace admin
