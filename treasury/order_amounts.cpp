/*
 * Does the arithmetic of an order kept both in lei and in its currency. CalculCurs converts the
 * amounts and grid lines with rotunjirePar, while distribuieAutomat builds new lines with
 * rotunjireSutimi, so an exact half can round differently in the two. The functions keep no state
 * and work on the order and lists they are given.
 */
#include "treasury/order_amounts.h"

#include "shell/text/rounding.h"

#include <cmath>

namespace treasury {

const QString kTipOrdinIncasare = QStringLiteral("Ordin de plata de incasat");

double rotunjirePar(double x)
{
    // the product is first cut to 6 decimals so that 4.9764 * 100 is 497.64, not 497.6399..
    const double sute = std::round(x * 100 * 1e6) / 1e6;
    // nearbyint follows the current rounding mode, by default half to even: 0.125 gives 12.5, then
    // 12, so 0.12.
    return std::nearbyint(sute) / 100;
}

double rotunjireSutimi(double x)
{
    return shell::RotunjireZecimale(2, x);
}

void CalculCurs(IncomingOrder& o)
{
    if (o.simbolMoneda != QStringLiteral("RON")) {
        o.sumaRon = rotunjirePar(o.curs * o.sumaValuta);
        o.comision = rotunjirePar(o.curs * o.comisionVal);
        for (AllocationLine& l : o.facturi)
            l.curent = rotunjirePar(l.curentval * o.curs);
    } else {
        o.sumaValuta = rotunjirePar(o.sumaRon / o.curs);
        o.comisionVal = rotunjirePar(o.comision / o.curs);
        for (AllocationLine& l : o.facturi)
            l.curentval = rotunjirePar(l.curent / o.curs);
    }
}

double ramasDeJustificatRon(const IncomingOrder& o)
{
    double suma = 0;
    for (const AllocationLine& l : o.facturi)
        suma += l.curent;
    return o.sumaRon - suma;
}

double ramasDeJustificatValuta(const IncomingOrder& o)
{
    double suma = 0;
    for (const AllocationLine& l : o.facturi)
        suma += l.curentval;
    return o.sumaValuta - suma;
}

QList<AllocationLine> distribuieAutomat(const IncomingOrder& o, const QList<AllocationLine>& candidati)
{
    const bool lei = o.simbolMoneda == QStringLiteral("RON");
    double ramas = lei ? o.sumaRon : o.sumaValuta;
    QList<AllocationLine> linii;
    for (AllocationLine c : candidati) {
        const double deschis = lei ? c.rest : c.restval;
        // The candidate that covers what is left closes the list: 100 against open items of 60 and
        // 70 gives lines of 60 and 40. An exact match stops here too, so no zero line follows it.
        const bool ultimul = deschis >= ramas;
        const double luat = ultimul ? ramas : deschis;
        if (lei) {
            c.curent = luat;
            c.curentval = rotunjireSutimi(luat / o.curs);
        } else {
            c.curentval = luat;
            c.curent = rotunjireSutimi(o.curs * luat);
        }
        c.id = 0;
        linii.append(c);
        if (ultimul)
            break;
        ramas -= luat;
    }
    return linii;
}

int trimestru(const QDate& d)
{
    return (d.month() - 1) / 3 + 1;
}

} // namespace treasury
