/*
 * Small stateless conversions for dates, texts and colours. Text that must hold a number goes
 * through TextInIntreg, so bad input surfaces as ConversionError and not as a zero.
 */
#include "shell/text/date_text_routines.h"
#include "shell/text/conversion.h"
#include "shell/text/month_dates.h"

#include "platform/db/query.h"

#include <QRandomGenerator>

namespace shell {

int SaptamanaAnului(const QDate& data)
{
    const QDate jan1(data.year(), 1, 1);
    const auto zi = [](const QDate& d) { return d.dayOfWeek() % 7 + 1; };  // Sunday 1 .. Saturday 7
    const int d = static_cast<int>(jan1.daysTo(data));
    // Full sevens since 1 January, plus one for a day that is not a Sunday, because a Sunday still
    // belongs to the week begun the Monday before.
    int w = (d + 1) / 7 + (zi(data) != 1 ? 1 : 0);
    // k is the day of January on which the first Sunday falls. In 2025 it is 5: 5 January counts 0
    // + 0 and reaches k, giving week 1; 6 January counts 0 + 1 and also reaches k, giving week 2.
    const int k = zi(jan1) == 1 ? 1 : 9 - zi(jan1);
    if ((d + 1) % 7 >= k)
        ++w;
    return w;
}

int ZileLucratoareLuna(platform::db::Database& db, platform::db::Transaction& tr, const QString& luna, const QString& an)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select count(*) as nrzile from ZILE_AN where luna=:luna and an=:an and LIBER=:LIBER"));
    // A month or year that is not a number throws here, before the query is opened.
    q.set("luna", TextInIntreg(luna));
    q.set("an", TextInIntreg(an));
    q.set("LIBER", "F");
    q.open();
    return q.field("nrzile").asInt();
}

QDate DataDinTextIso(const QString& text)
{
    const auto piece = [&](int from, int len) {
        const QString p = text.mid(from, len);
        // mid() shortens a piece that runs past the end, so without this test "2024-03-5" would be
        // accepted with day 5.
        if (p.size() != len)
            throw ConversionError(QStringLiteral("'%1' nu este o data valida").arg(text));
        return TextInIntreg(p);
    };
    const QDate d(piece(0, 4), piece(5, 2), piece(8, 2));
    if (!d.isValid())
        throw ConversionError(QStringLiteral("'%1' nu este o data valida").arg(text));
    return d;
}

QString TextDataOra(const QDate& data, const QTime& ora)
{
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(data.year())
        .arg(data.month(), 2, 10, QLatin1Char('0'))
        .arg(data.day(), 2, 10, QLatin1Char('0'))
        .arg(ora.hour(), 2, 10, QLatin1Char('0'))
        .arg(ora.minute(), 2, 10, QLatin1Char('0'))
        .arg(ora.second(), 2, 10, QLatin1Char('0'));
}

QString DoarCifre(const QString& text)
{
    QString r;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

QString TextDinVariant(const QVariant& valoare)
{
    if (!valoare.isValid() || valoare.isNull())
        return {};
    // Dates are caught before the general toString(), which would give them Qt's own ISO form.
    if (valoare.typeId() == QMetaType::QDate)
        return TextDinData(valoare.toDate());
    return valoare.toString();
}

Culoare CuloareAleatoare(Culoare culoare)
{
    return CuloareAleatoare(culoare, *QRandomGenerator::global());
}

Culoare CuloareAleatoare(Culoare culoare, QRandomGenerator& aleator)
{
    Culoare r = 0;
    for (int shift : {16, 8, 0}) {  // red, green, blue
        const Culoare canal = (culoare >> shift) & 0xFF;
        // bounded(256u) yields 0 to 255, so a channel of 200 ends between 100 and 227.
        r |= ((canal + aleator.bounded(256u)) / 2) << shift;
    }
    return r;
}

} // namespace shell
