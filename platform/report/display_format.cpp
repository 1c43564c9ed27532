/*
 * Turns field values into printed text. formatValue chooses by the value's type and sends numbers
 * to formatNumber, which splits the format into sections, picks one by sign and by whether the
 * value rounds to zero, and has applySection lay out the digits. The sign is settled before
 * applySection, which works on magnitudes.
 */
#include "platform/report/display_format.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <cmath>

namespace platform::report {
namespace {

constexpr QChar kThousands = u'.';
constexpr QChar kDecimal = u',';

// Splits at semicolons outside quotes. The quotes stay in the text because applySection still has
// to recognise them. Empty sections are kept and the last one is added in any case, so the result
// holds at least one entry.
QStringList splitSections(const QString& format)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            current += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            current += c;
        } else if (c == u';') {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

// A separator goes before a digit when the count of digits left is a multiple of three: "1234567"
// becomes "1.234.567".
QString groupThousands(const QString& digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += kThousands;
        out += digits[i];
    }
    return out;
}

// One section applied to a non-negative value.
QString applySection(double value, const QString& section)
{
    QString prefix, suffix;
    int intZeros = 0, decZeros = 0, decHashes = 0;
    bool thousands = false, inDecimals = false, seenPlaceholder = false, afterPlaceholders = false;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (seenPlaceholder ? suffix : prefix) += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        // The first unquoted literal after the digits closes the placeholder run; from then on
        // "0", "#", "." and "," are plain suffix text.
        const bool placeholder = (c == u'0' || c == u'#') ||
                                 (!afterPlaceholders && (c == u'.' || c == u','));
        if (placeholder && !afterPlaceholders) {
            seenPlaceholder = seenPlaceholder || c == u'0' || c == u'#' || c == u'.' || c == u',';
            if (c == u'.') {
                inDecimals = true;
            } else if (c == u',') {
                if (!inDecimals)
                    thousands = true;
            } else if (inDecimals) {
                if (c == u'0')
                    ++decZeros;
                else
                    ++decHashes;
            } else if (c == u'0') {
                ++intZeros;
            }
            continue;
        }
        if (seenPlaceholder)
            afterPlaceholders = true;
        (seenPlaceholder ? suffix : prefix) += c;
    }
    if (!seenPlaceholder)
        return prefix; // a literal section prints instead of the number

    // QString::number rounds to the most decimals the section allows, and the optional ones are
    // trimmed afterwards. With "#,0.00", 1234.5 gives "1234.50" and ends as "1.234,50".
    const int decimals = decZeros + decHashes;
    QString text = QString::number(value, 'f', decimals);
    QString intPart = text, decPart;
    if (const int dot = text.indexOf(u'.'); dot >= 0) {
        intPart = text.left(dot);
        decPart = text.mid(dot + 1);
    }
    // Only zeros beyond the required decimals go: with "0.0##", 1.5 is first "1.500" and then
    // "1.5".
    while (decPart.size() > decZeros && decPart.endsWith(u'0'))
        decPart.chop(1);
    // Without a required integer digit a lone zero disappears, so "#.00" prints 0.5 as ",50".
    if (intPart == QLatin1String("0") && intZeros == 0)
        intPart.clear();
    while (intPart.size() < intZeros)
        intPart.prepend(u'0');
    if (thousands)
        intPart = groupThousands(intPart);
    QString number = intPart;
    if (!decPart.isEmpty())
        number += kDecimal + decPart;
    return prefix + number + suffix;
}

// True when the value would show only zeros at the section's precision. For "0.00" the limit is
// 0.005, so -0.004 counts as zero and prints without a minus.
bool roundsToZero(double value, const QString& section)
{
    const int dot = section.indexOf(u'.');
    int decimals = 0;
    if (dot >= 0)
        for (int i = dot + 1; i < section.size() && (section[i] == u'0' || section[i] == u'#'); ++i)
            ++decimals;
    return std::fabs(value) < 0.5 * std::pow(10.0, -decimals);
}

QString plainNumber(double value)
{
    // Whole numbers below 1e15 go through an integer to avoid exponent notation. The rest get 15
    // significant digits, which hides binary noise: 0.1 + 0.2 prints as "0,3".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', kDecimal);
    return text;
}

} // namespace

QString formatNumber(double value, const QString& format)
{
    if (format.isEmpty())
        return plainNumber(value);
    const QStringList sections = splitSections(format);
    const QString& positive = sections[0];
    // An empty zero section is ignored, and the value falls through to the positive section.
    if (sections.size() >= 3 && !sections[2].isEmpty() && roundsToZero(value, positive))
        return applySection(0.0, sections[2]);
    // The negative section gets the magnitude and must carry its own sign: "-#,0.00" prints
    // -1234.5 as "-1.234,50". Without such a section, a minus is put before the positive format.
    if (value < 0 && !roundsToZero(value, positive)) {
        if (sections.size() >= 2 && !sections[1].isEmpty())
            return applySection(-value, sections[1]);
        return u'-' + applySection(-value, positive);
    }
    return applySection(std::fabs(value), positive);
}

QString formatValue(const QVariant& value, const QString& format)
{
    // A null number therefore prints as blank, not as 0.
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return formatNumber(value.toDouble(), format);
    case QMetaType::QDate:
        return value.toDate().toString(format.isEmpty() ? QStringLiteral("dd.MM.yyyy") : format);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(format.isEmpty() ? QStringLiteral("dd.MM.yyyy hh:mm") : format);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Da") : QStringLiteral("Nu");
    default:
        return value.toString();
    }
}

} // namespace platform::report
