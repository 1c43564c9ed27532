/*
 * Decides whether a whole-invoice discount may be added and works out the figures of the line that
 * carries it. The two are separate calls: linieDiscount repeats none of the tests, so the refusal
 * has to be asked for first.
 */
#include "sales/invoice_services_discount.h"

#include "shell/text/rounding.h"

#include <QLocale>

namespace sales {

namespace {

double r2(double x) { return shell::RotunjireZecimale(2, x); }

} // namespace

std::optional<QString> refuzDiscount(const CerereDiscount& c, bool areLinii, const std::function<Totaluri()>& totaluri)
{
    if (!(c.numar > 0))
        return QStringLiteral(" Introduceti o valoare pozitiva pentru discount ");
    if (!areLinii)
        return QStringLiteral("Nu ati introdus nici o pozitie, nu am la ce acorda discount ");
    if (totaluri().faraTva == 0)
        return QStringLiteral("Total factura este de valoare zero !!! Aplicati discount dupa ce introduceti valorile facturii ");
    return std::nullopt;
}

LinieServiciu linieDiscount(const CerereDiscount& c, const Totaluri& t, LinieServiciu l, double R)
{
    const double p = c.numar;
    l.idContCoresp = 0;
    l.um = QStringLiteral("RON");
    // The minus comes from the quantity while the price stays positive: 10 % of 200.00 gives price
    // 20.00 and value -20.00.
    l.cantitate = -1;
    if (c.procentual) {
        l.denumire = QStringLiteral("Discount ") + QLocale().toString(p, 'g', 15) + QStringLiteral(" %");
        l.pretUnitar = r2(p * t.faraTva / 100);
        l.valFtva = -l.pretUnitar;
        // A share of the invoice's whole VAT, so mixed rates are reduced in proportion; a fixed
        // amount uses the line's own rate.
        l.valTva = -r2(p * t.tva / 100);
        l.pretInValuta = r2(p * t.valuta / 100);
    } else {
        l.denumire = QStringLiteral("Discount ");
        l.pretUnitar = p;
        l.valFtva = -p;
        l.valTva = -r2(p * l.tva.cota / 100);
        l.pretInValuta = R != 0 ? r2(p / R) : 0;
    }
    l.valCtva = l.valFtva + l.valTva;
    l.valInValuta = -l.pretInValuta;
    return l;
}

} // namespace sales
