/*
 * Formats a byte count and a duration as short display texts.
 */
#include "admin/download_progress_text.h"

namespace admin {

QString GetFormattedBytes(double bytes, const QLocale& locale)
{
    if (bytes < 1024)
        return locale.toString(bytes, 'f', 2) + QStringLiteral(" B");
    double v = bytes / 1024;
    if (v < 1024)
        return locale.toString(v, 'f', 2) + QStringLiteral(" KB");
    // MB is the largest unit, so 1073741824 bytes show as 1024 MB, grouped by the locale.
    v /= 1024;
    return locale.toString(v, 'f', 2) + QStringLiteral(" MB");
}

QString GetFormattedTime(double seconds)
{
    // Fractions of a second are cut off: 3725.9 gives "1 h 2 m 5 s".
    const qint64 total = qint64(seconds);
    const qint64 days = total / 86400, hours = total / 3600, minutes = total / 60;
    QString t;
    if (days > 0)
        t += QStringLiteral("%1 d ").arg(days);
    if (days > 0 || hours % 24 != 0)
        t += QStringLiteral("%1 h ").arg(hours % 24);
    t += QStringLiteral("%1 m %2 s").arg(minutes % 60).arg(total % 60);
    return t;
}

} // namespace admin
