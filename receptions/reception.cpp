/*
 * Turns the header's typed texts into values: a document kind into its code and label, and a date
 * text into a QDate.
 */
#include "receptions/reception.h"

#include "shell/text/month_dates.h"

#include <algorithm>

namespace receptions {

int documentKindCode(const QString& kind)
{
    // indexOf gives -1 for an unknown kind, which the max turns into 0, the code of "Factura".
    return std::max<int>(0, documentKinds().indexOf(kind.trimmed()));
}

QString documentKindText(const QString& kind)
{
    const int code = documentKindCode(kind);
    return code == 0 ? QStringLiteral("Factura fiscala") : documentKinds().at(code);
}

QDate typedDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    const QDate iso = QDate::fromString(t, Qt::ISODate);
    if (iso.isValid())
        return iso;
    // The parser's exceptions become an invalid date, so callers test isValid().
    try {
        return shell::DataDinText(t);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace receptions
