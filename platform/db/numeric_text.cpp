/*
 * Converts between decimal text and integers scaled by a power of ten, working on digits only, and
 * reports bad input through one throwing helper.
 */
#include "platform/db/numeric_text.h"
#include "platform/db/db_error.h"

#include <QRegularExpression>

namespace platform::db {

void conversionError(const QString& what)
{
    throw DbError(0, what);
}

QString scaledToString(qint64 v, int scale)
{
    if (scale >= 0)
        return QString::number(v * pow10(scale));
    // The sign is kept apart because a / p loses it: -5 at scale -2 gives 0 and "05", hence
    // "-0.05".
    const qint64 p = pow10(-scale);
    const bool neg = v < 0;
    // Adding 1 before negating keeps the lowest qint64 from overflowing.
    const quint64 a = neg ? static_cast<quint64>(-(v + 1)) + 1 : static_cast<quint64>(v);
    QString s = QString::number(a / p);
    QString frac = QString::number(a % p).rightJustified(-scale, u'0');
    return (neg ? QStringLiteral("-") : QString()) + s + u'.' + frac;
}

qint64 parseInteger(const QString& s)
{
    bool ok = false;
    const qint64 v = s.trimmed().toLongLong(&ok);
    if (!ok)
        conversionError(QStringLiteral("'%1' nu este un numar intreg valid").arg(s));
    return v;
}

double parseDouble(const QString& s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    if (!ok)
        conversionError(QStringLiteral("'%1' nu este un numar valid").arg(s));
    return v;
}

qint64 parseScaled(const QString& text, int scale)
{
    const QString s = text.trimmed();
    static const QRegularExpression re(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const auto m = re.match(s);
    // The pattern also matches an empty text, a lone sign and a lone point, so at least one digit
    // is required here.
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0))
        conversionError(QStringLiteral("'%1' nu este un numar valid").arg(text));
    const int digits = -scale;
    QString frac = m.captured(3);
    // Only the first dropped digit decides: "12.345" at scale -2 keeps "34", sees 5 and turns 1234
    // into 1235. The sign is applied last, so -12.345 gives -1235.
    const bool roundUp = frac.size() > digits && frac[digits] >= u'5';
    frac = frac.left(digits).leftJustified(digits, u'0');
    // At scale 0, ".5" has no kept digits at all; the "0" leaves something to convert before
    // rounding up to 1.
    const QString whole = m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2);
    bool ok = false;
    qint64 v = (whole + frac).toLongLong(&ok);
    if (!ok)
        conversionError(QStringLiteral("'%1' este prea mare").arg(text));
    if (roundUp)
        ++v;
    return m.captured(1) == u'-' ? -v : v;
}

} // namespace platform::db
