/*
 * Wraps QString::toInt so that a failed conversion raises ConversionError instead of quietly
 * yielding 0.
 */
#include "shell/text/conversion.h"

namespace shell {

int TextInIntreg(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' nu este un numar intreg valid").arg(text));
    return n;
}

} // namespace shell
