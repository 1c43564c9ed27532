/*
 * Tries the user's locale first and the dot notation second; a failed parse leaves the caller's
 * value as it was.
 */
#include "platform/ui/typed_number.h"

#include <QLocale>

namespace platform::ui {

bool typedNumber(const QString& text, std::optional<double>& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        value.reset();
        return true;
    }
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = t.toDouble(&ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

} // namespace platform::ui
