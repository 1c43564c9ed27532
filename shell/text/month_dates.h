#pragma once
// Month boundaries and dates as text in the workstation's short date format.

#include <QDate>
#include <QString>

namespace shell {

// The workstation's short date format, always with a four-digit year so that
// a date written as text reads back as the same date.
QString FormatDataScurta();
QString TextDinData(const QDate& data);
// The reverse of TextDinData; ConversionError when the text is not a date.
QDate DataDinText(const QString& text);

// First and last day of the month as text (TextDinData); Luna and An are
// decimal texts ("02", "2024"), ConversionError otherwise.
QString PrimaZiDinLuna(const QString& luna, const QString& an);
QString UltimaZiDinLuna(const QString& luna, const QString& an);
// True when data falls in that month of that year.
bool DataInLuna(const QString& luna, const QString& an, const QDate& data);

} // namespace shell
