/*
 * Derives the missing price forms and the masses, surface and volume from what is entered. The
 * calculating functions change the struct they are given in place, from fields the caller has
 * filled. Price steps are rounded to 4 decimals and feed the next step, so their order affects the
 * result.
 */
#include "catalog/item_card_prices.h"

#include "shell/text/rounding.h"

#include <cmath>

namespace catalog {

double RotunjesteLa4(double x, ModRotunjire mod)
{
    const double a = x * 10000.0;
    // For a scaled value of 12.5, LaPar gives 12 and round gives 13; nearbyint follows the current
    // rounding mode, by default halves to even.
    const double n = mod == ModRotunjire::LaPar ? std::nearbyint(a) : std::round(a);
    return n / 10000.0;
}

double RotunjesteNrBuc(double x)
{
    return std::nearbyint(x);
}

const QStringList& BazePret()
{
    static const QStringList baze{QStringLiteral("Pret in RON"), QStringLiteral("Pret in EURO"),
                                  QStringLiteral("Pret in RON/kg"), QStringLiteral("Pret in EURO/kg")};
    return baze;
}

int PozitieBazaPret(const QString& baza)
{
    return static_cast<int>(BazePret().indexOf(baza));
}

void DerivaPret(FormePret& p, int baza, double r, double m, bool grila)
{
    // A basis of 2 with leiPeKg 10, r 5 and m 2 gives lei 20, euro 4 and euroPeKg 2. A form whose
    // divisor is 0 keeps its previous value.
    switch (baza) {
    case 0:
        if (r != 0)
            p.euro = r4(p.lei / r);
        if (m != 0) {
            p.leiPeKg = r4(p.lei / m);
            p.euroPeKg = r4(p.euro / m);
        }
        break;
    case 1:
        if (!grila || r != 0)
            p.lei = r4(p.euro * r);
        if (m != 0) {
            p.leiPeKg = r4(p.lei / m);
            p.euroPeKg = r4(p.euro / m);
        }
        break;
    case 2:
        p.lei = r4(p.leiPeKg * m);
        if (r != 0)
            p.euro = r4(p.lei / r);
        if (m != 0)
            p.euroPeKg = r4(p.euro / m);
        break;
    case 3:
        p.euro = r4(p.euroPeKg * m);
        p.lei = r4(p.euro * r);
        if (m != 0)
            p.leiPeKg = r4(p.lei / m);
        break;
    default:
        break;
    }
}

void CalculeazaMasaBruta(Dimensiuni& d)
{
    if (d.umMsBruta.isEmpty())
        d.umMsBruta = QStringLiteral("kg");
    d.masaBruta = d.masaNeta + d.greutateAmbalaj;
}

void CalculeazaMasaPeLungime(Dimensiuni& d)
{
    d.masaNetaLung = d.lungime > 0 ? shell::RotunjireZecimale(2, d.masaNeta / d.lungime) : 0;
}

void CalculeazaMasaNeta(Dimensiuni& d)
{
    d.masaNeta = shell::RotunjireZecimale(2, d.lungime * d.masaNetaLung);
}

namespace {

// "m2"/"m3" -> "m" and so on; empty for another unit.
QString unitateTinta(const QString& um, QChar putere)
{
    for (const char* u : {"m", "cm", "mm"}) {
        const QString t = QString::fromLatin1(u);
        if (um == t + putere)
            return t;
    }
    return QString();
}

} // namespace

void CalculeazaSuprafata(Dimensiuni& d, const FactorLungime& f)
{
    const QString t = unitateTinta(d.umSuprafata, QLatin1Char('2'));
    if (t.isEmpty())
        return;
    // Both sides are first brought to the target unit: 200 cm by 50 cm in m2 is 2 * 0.5 = 1.
    d.suprafata = d.lungime * f(d.umLungime, t) * d.latime * f(d.umLatime, t);
}

void CalculeazaVolum(Dimensiuni& d, const FactorLungime& f)
{
    const QString t = unitateTinta(d.umVolum, QLatin1Char('3'));
    if (t.isEmpty())
        return;
    d.volum = d.lungime * f(d.umLungime, t) * d.latime * f(d.umLatime, t) * d.inaltime * f(d.umInaltime, t);
}

} // namespace catalog
