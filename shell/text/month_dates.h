#pragma once
// Month boundaries and dates as text in the program's short date format.

#include <QDate>
#include <QLocale>
#include <QString>

namespace shell {

// The program's locale, Romanian whatever the workstation is set to: a date
// written as text on one workstation reads back on every other, and none
// shows English month names. Made the default locale at start-up.
QLocale LocalaProgramului();

// The short date format of that locale ("dd.MM.yyyy").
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
