/*
 * Stateless conversions of amounts, dates and invoice type texts into the strings used in the
 * e-Factura XML.
 */
#include "sales/efactura_values.h"

#include <QLocale>

namespace sales {

QString efacturaDecimal(double value) {
    // Going through 15 significant digits drops binary noise: 0.1 + 0.2, held as
    // 0.30000000000000004, becomes 0.3.
    double rounded = QString::number(value, 'g', 15).toDouble();
    // Negating a zero amount for a credit note gives -0.0, which compares equal to 0.
    if (rounded == 0) rounded = 0;  // no "-0"
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

QString efacturaDate(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QString untdidTypeCode(const QString& typeText) {
    static const struct { const char* text; const char* code; } codes[] = {
        {"Factura", "380"},        {"Factura storno", "381"},  {"Nota creditare", "381"},
        {"Factura finala", "384"}, {"Autofacturare", "389"},   {"Autofacturara", "389"},
        {"Factura in scopuri contabile", "751"},
    };
    // Case and outer spaces are ignored, so " factura STORNO " gives 381.
    const QString t = typeText.trimmed();
    for (const auto& c : codes)
        if (t.compare(QLatin1String(c.text), Qt::CaseInsensitive) == 0) return QString::fromLatin1(c.code);
    return QStringLiteral("380");
}

bool isCreditNoteCode(const QString& code) { return code.trimmed() == QLatin1String("381"); }

}  // namespace sales
