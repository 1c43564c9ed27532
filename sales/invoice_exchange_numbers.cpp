/*
 * Converts column text and doubles to the exchange file's number forms and back, working on plain
 * text with a fixed separator so that regional settings play no part.
 */
#include "sales/invoice_exchange_numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace sales {

namespace {

// Zeros go only after a point: "12.50" gives "12.5", "19.00" gives "19", "-0.00" gives "0", while
// "100" stays.
QString faraZerouri(QString t) {
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t;
}

}  // namespace

QString zecimalSchimb(const QString& textBaza, bool isNull) {
    return isNull ? QString() : faraZerouri(textBaza.trimmed().replace(u',', u'.'));
}

QString caStocatSchimb(const QString& textBaza, bool isNull) {
    return zecimalSchimb(textBaza, isNull).replace(u'.', u',');
}

std::optional<double> citesteNumarSchimb(const QString& text) {
    static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    QString t = text.trimmed();
    if (!forma.match(t).hasMatch()) return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);   // QString::toDouble ignores the locale
    return ok ? std::optional<double>(v) : std::nullopt;
}

QString numarGeneral(double v) {
    if (v == 0 || !std::isfinite(v)) return QStringLiteral("0");
    // Decimals make up 15 significant digits: 12.5 has 2 integer digits and gets 13, 0.01 counts
    // as -1 and gets 16.
    const int cifreIntregi = int(std::floor(std::log10(std::fabs(v)))) + 1;
    return faraZerouri(QString::number(v, 'f', std::clamp(15 - cifreIntregi, 0, 30)));
}

}  // namespace sales
