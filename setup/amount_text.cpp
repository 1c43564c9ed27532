/*
 * Turns amount text into a double: cellAmount settles blank and number cells itself and passes
 * text cells to parseSystemAmount, whose false becomes a ConversionError.
 */
#include "setup/amount_text.h"

#include "shell/text/conversion.h"

#include <QRegularExpression>

namespace setup {

bool parseSystemAmount(const QString& text, double& value)
{
    // A point must be followed by groups of exactly three digits, so "1.234" is read as 1234 while
    // "1.5" and "1234.5" are refused.
    static const QRegularExpression format(QStringLiteral("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    const QString t = text.trimmed();
    if (!format.match(t).hasMatch())
        return false;
    QString plain = t;
    plain.remove(u'.');
    plain.replace(u',', u'.');
    bool ok = false;
    value = plain.toDouble(&ok);
    return ok;
}

double cellAmount(const QString& text, bool numberCell)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    double v = 0;
    bool ok = false;
    if (numberCell)
        v = t.toDouble(&ok);
    else
        ok = parseSystemAmount(t, v);
    if (!ok)
        throw shell::ConversionError(QStringLiteral("'%1' nu este un numar valid.").arg(t));
    return v;
}

} // namespace setup
