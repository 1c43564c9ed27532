/*
 * Turns spreadsheet cell values into text that does not depend on the locale. The two format tests
 * decide whether a number format, given as a code or as a built-in id, means a date, a time or
 * both, and report it as the DatePart that neutralDate takes. neutralDate splits a serial into
 * whole days and a fraction of a day, and falls back to neutralNumber when no four-digit-year date
 * can be written.
 */
#include "platform/files/cell_text.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace platform::files {

QString neutralNumber(double value)
{
    if (!std::isfinite(value))
        return {};
    // Whole values lose their decimal point, so 42.0 gives "42". Below 1e15 a double holds every
    // integer exactly and the cast fits.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString neutralDate(double serial, DateSystem system, DatePart part)
{
    if (!std::isfinite(serial) || serial < 0)
        return neutralNumber(serial);
    qint64 days = static_cast<qint64>(std::floor(serial));
    qint64 seconds = std::llround((serial - static_cast<double>(days)) * 86400.0);
    // Rounding can reach a full day: 1.999999 leaves 86399.91 seconds, rounded to 86400, which
    // becomes day 2 at 00:00:00.
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    // A pure time keeps its whole days as hours, so 1.5 gives "36:00:00"; with a date the hours
    // stay below 24.
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(seconds / 3600 + (part == DatePart::Time ? days * 24 : 0), 2, 10, QLatin1Char('0'))
                             .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (part == DatePart::Time)
        return time;

    QString date;
    if (system == DateSystem::From1904) {
        date = QDate(1904, 1, 1).addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
    } else if (days == 60) {
        // the day the 1900 system counts although it never was
        date = QStringLiteral("1900-02-29");
    } else {
        // The base moves back one day after the fictitious day 60: serial 59 is 1900-02-28 and
        // serial 61 is 1900-03-01.
        const QDate d = days < 60 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
        if (d.year() > 9999)
            return neutralNumber(serial);
        date = d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    // Anything but ten characters is not a yyyy-MM-dd date, so the plain number is shown instead.
    if (date.size() != 10)
        return neutralNumber(serial);
    return part == DatePart::DateTime ? date + QLatin1Char(' ') + time : date;
}

namespace {

bool partOf(bool hasDate, bool hasTime, DatePart* part)
{
    if (!hasDate && !hasTime)
        return false;
    // The caller may pass null when only the yes or no matters.
    if (part)
        *part = hasDate && hasTime ? DatePart::DateTime : (hasDate ? DatePart::Date : DatePart::Time);
    return true;
}

} // namespace

bool isDateFormat(const QString& formatCode, DatePart* part)
{
    // An "m" is only noted during the scan, since its meaning depends on the rest: "mm:ss" ends as
    // a time, "mmm yy" as a date, and "yyyy-mm-dd hh:mm" as both.
    bool date = false, time = false, month = false;
    // only the first section (positive numbers) decides
    for (qsizetype i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode.at(i);
        if (c == u';')
            break;
        if (c == u'"') {
            const qsizetype end = formatCode.indexOf(u'"', i + 1);
            if (end < 0)
                break;
            // Quoted text is skipped whole, so the letters in "days" are not read as codes.
            i = end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;   // the next character is printed, padded or repeated, not a code
        } else if (c == u'[') {
            const qsizetype end = formatCode.indexOf(u']', i + 1);
            if (end < 0)
                break;
            // Only one letter repeated counts, so "[hh]" is a time while "[Red]" is ignored.
            const QString inside = formatCode.mid(i + 1, end - i - 1).toLower();
            // [h], [mm], [ss]: elapsed time; everything else is a colour, a locale or a condition
            if (!inside.isEmpty() && inside.count(inside.at(0)) == inside.size()
                && (inside.at(0) == u'h' || inside.at(0) == u'm' || inside.at(0) == u's'))
                time = true;
            i = end;
        } else if (formatCode.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            time = true;
            // The loop's own step takes the fifth character.
            i += 4;
        } else if (formatCode.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            time = true;
            i += 2;
        } else {
            switch (c.toLower().unicode()) {
            case u'y':
            case u'd':
                date = true;
                break;
            case u'h':
            case u's':
                time = true;
                break;
            case u'm':
                month = true;
                break;
            default:
                break;
            }
        }
    }
    // "m" is the month unless hours or seconds stand in the format (then minutes)
    if (month && !time)
        date = true;
    return partOf(date, time, part);
}

bool isBuiltInDateFormat(int id, DatePart* part)
{
    // The ranges in the three tests do not overlap, so their order is free; any other id returns
    // false and leaves part unchanged.
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        return partOf(true, false, part);
    if (id == 22)
        return partOf(true, true, part);
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47))
        return partOf(false, true, part);
    return false;
}

} // namespace platform::files
