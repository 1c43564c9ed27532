/*
 * Turns dates into text and back in one fixed locale, and finds the first and last day of a month
 * given as texts. Both directions take their pattern from FormatDataScurta, which keeps them
 * reversible.
 */
#include "shell/text/month_dates.h"
#include "shell/text/conversion.h"


namespace shell {

namespace {

QDate firstOfMonth(const QString& luna, const QString& an)
{
    // QDate does not raise for a month such as 13, it only becomes invalid, hence the check.
    const QDate d(TextInIntreg(an), TextInIntreg(luna), 1);
    if (!d.isValid())
        throw ConversionError(QStringLiteral("Luna %1 a anului %2 nu exista").arg(luna, an));
    return d;
}

} // namespace

QLocale LocalaProgramului()
{
    return QLocale(QLocale::Romanian, QLocale::Romania);
}

QString FormatDataScurta()
{
    return LocalaProgramului().dateFormat(QLocale::ShortFormat);
}

QString TextDinData(const QDate& data)
{
    return LocalaProgramului().toString(data, FormatDataScurta());
}

QDate DataDinText(const QString& text)
{
    const QDate d = LocalaProgramului().toDate(text.trimmed(), FormatDataScurta());
    if (!d.isValid())
        throw ConversionError(QStringLiteral("'%1' nu este o data valida").arg(text));
    return d;
}

QString PrimaZiDinLuna(const QString& luna, const QString& an)
{
    return TextDinData(firstOfMonth(luna, an));
}

QString UltimaZiDinLuna(const QString& luna, const QString& an)
{
    const QDate first = firstOfMonth(luna, an);
    // Leap years need no special case: "02" and "2024" give 29 days, so 28 are added to the first.
    return TextDinData(first.addDays(first.daysInMonth() - 1));
}

bool DataInLuna(const QString& luna, const QString& an, const QDate& data)
{
    const int l = TextInIntreg(luna), a = TextInIntreg(an);
    return data.isValid() && data.month() == l && data.year() == a;
}

} // namespace shell
