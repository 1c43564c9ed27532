/*
 * Recomputes a goods line after one of its price, value or VAT cells is edited, and adds the lines
 * up into invoice totals. editeazaValoare picks a chain by the edited cell: the entry is stored
 * first, then the other cells are derived from it one after another, so the order of the
 * assignments matters. Derived lei values and VAT amounts are rounded to two decimals, unit prices
 * and the line's currency value to four. calculValori reads the cells as stored, so it has to run
 * after the edits.
 */
#include "sales/line_values.h"

#include "shell/text/rounding.h"

#include <cmath>

namespace sales {

namespace {

double r2(double x) { return shell::RotunjireZecimale(2, x); }
double r4(double x) { return shell::RotunjireZecimale(4, x); }
// every quotient by the rate (or the quantity) is 0 when the divisor is 0
double cat(double a, double b) { return b == 0 ? 0 : a / b; }

// VF known: VT, VC and the mark-up follow
void dinValoareFaraTva(LinieMarfa& l, double t)
{
    // Only the VAT is rounded and the gross is then added up, so net plus VAT matches gross: net
    // 10.01 at t = 0.19 gives 1.9019, VAT 1.90 and gross 11.91.
    l.valVinzTva = r2(l.valVinzFtva * t);
    l.valVinzCtva = l.valVinzFtva + l.valVinzTva;
    l.adaos = l.valVinzFtva - l.valoareFtva;
}

} // namespace

// Quantity, VAT code and cost stay. The mark-up becomes 0 here, but the next calculValori sets it
// to 0 minus the cost.
void zeroLinie(LinieMarfa& l)
{
    l.pretVinz = l.pretVinzCtva = l.pretInValuta = 0;
    l.valVinzFtva = l.valVinzTva = l.valVinzCtva = 0;
    l.adaos = l.valInValuta = l.tvaValuta = 0;
}

// R is lei per unit of the invoice currency: going to lei multiplies, going to currency divides
// through cat, so a rate of 0 gives currency cells of 0. At quantity 0 the price and value cases
// return before any division by Q.
bool editeazaValoare(LinieMarfa& l, CelulaValoare celula, std::optional<double> intrare, double R)
{
    const double Q = l.cantitate;
    const double t = l.tva.cota / 100;
    switch (celula) {
    case CelulaValoare::PretFaraTva:
        // The emptied cell is tested before the entry is dereferenced. A negative price counts as
        // an accepted edit that zeroes the line, hence true.
        if (!intrare || *intrare < 0) {
            zeroLinie(l);
            return true;
        }
        l.pretVinz = *intrare;
        l.pretInValuta = r4(cat(l.pretVinz, R));
        l.valInValuta = r4(l.pretInValuta * Q);
        l.pretVinzCtva = r4(l.pretVinz * (1 + t));
        // Without a quantity only the unit prices follow; the lei values keep their earlier
        // figures.
        if (Q == 0)
            return true;
        l.valVinzFtva = r2(l.pretVinz * Q);
        dinValoareFaraTva(l, t);
        l.tvaValuta = r2(l.valInValuta * t);
        return true;
    case CelulaValoare::PretCuTva:
        if (!intrare || *intrare < 0) {
            zeroLinie(l);
            return true;
        }
        l.pretVinzCtva = *intrare;
        l.pretVinz = r4(l.pretVinzCtva / (1 + t));
        l.pretInValuta = r4(cat(l.pretVinz, R));
        l.valInValuta = r4(l.pretInValuta * Q);
        if (Q == 0)
            return true;
        l.valVinzCtva = r2(l.pretVinzCtva * Q);
        l.valVinzFtva = r2(l.valVinzCtva / (1 + t));
        // The gross leads in this case, so the VAT is the remainder and not a second rounded
        // product; net plus VAT then gives the gross back.
        l.valVinzTva = l.valVinzCtva - l.valVinzFtva;
        l.adaos = l.valVinzFtva - l.valoareFtva;
        // The net price is taken again from the rounded value: gross price 10, quantity 3 and 19%
        // give gross 30.00, net 25.21 and price 8.4033, where 10 / 1.19 gave 8.4034.
        l.pretVinz = r4(l.valVinzFtva / Q);
        l.tvaValuta = r2(l.valInValuta * t);
        return true;
    case CelulaValoare::PretValuta:
        if (!intrare || *intrare < 0) {
            zeroLinie(l);
            return true;
        }
        l.pretInValuta = *intrare;
        l.pretVinz = r4(l.pretInValuta * R);
        l.pretVinzCtva = r4(l.pretVinz * (1 + t));
        if (Q == 0)
            return true;
        l.valVinzFtva = r2(l.pretVinz * Q);
        dinValoareFaraTva(l, t);
        l.valInValuta = r4(l.pretInValuta * Q);
        l.tvaValuta = r2(l.valInValuta * t);
        return true;
    case CelulaValoare::ValoareValuta:
        if (!intrare) {
            zeroLinie(l);
            return true;
        }
        l.valInValuta = *intrare;
        if (Q == 0)
            return true;
        l.pretInValuta = r4(l.valInValuta / Q);
        // The sign is tested on the unit price because a return has a negative quantity: -50 over
        // -2 is a price of 25 and stays, -50 over 2 zeroes the line.
        if (l.pretInValuta < 0) {
            zeroLinie(l);
            return true;
        }
        l.pretVinz = r4(l.pretInValuta * R);
        l.pretVinzCtva = r4(l.pretVinz * (1 + t));
        l.valVinzFtva = r2(l.pretVinz * Q);
        dinValoareFaraTva(l, t);
        l.tvaValuta = r2(l.valInValuta * t);
        return true;
    case CelulaValoare::ValoareFaraTva:
        // Unlike an emptied price or currency value, an emptied lei value is refused and the line
        // keeps its figures.
        if (!intrare)
            return false;
        l.valVinzFtva = *intrare;
        if (Q == 0)
            return true;
        l.pretVinz = r4(l.valVinzFtva / Q);
        if (l.pretVinz < 0) {
            zeroLinie(l);
            return true;
        }
        l.valInValuta = r4(cat(l.valVinzFtva, R));
        l.pretInValuta = r4(l.valInValuta / Q);
        l.pretVinzCtva = r4(l.pretVinz * (1 + t));
        dinValoareFaraTva(l, t);
        l.tvaValuta = r2(l.valInValuta * t);
        return true;
    case CelulaValoare::ValoareCuTva:
        if (!intrare)
            return false;
        l.valVinzCtva = *intrare;
        if (Q == 0)
            return true;
        l.pretVinzCtva = r4(l.valVinzCtva / Q);
        if (l.pretVinzCtva < 0) {
            zeroLinie(l);
            return true;
        }
        l.valVinzFtva = r2(l.valVinzCtva / (1 + t));
        l.valVinzTva = l.valVinzCtva - l.valVinzFtva;
        l.pretVinz = r4(l.valVinzFtva / Q);
        l.valInValuta = r4(cat(l.valVinzFtva, R));
        l.pretInValuta = r4(l.valInValuta / Q);
        l.tvaValuta = r2(l.valInValuta * t);
        l.adaos = l.valVinzFtva - l.valoareFtva;
        return true;
    case CelulaValoare::ValoareTva:
    case CelulaValoare::TvaValuta: {
        // Emptying a VAT cell counts as entering 0. A typed amount overrides the computed VAT but
        // leaves tva.cota alone, so a later price edit computes the VAT from the rate again.
        const double v = intrare.value_or(0);
        if (v < 0)
            return false;
        if (v == 0) {
            l.valVinzTva = l.tvaValuta = 0;
            l.valVinzCtva = l.valVinzFtva;
            // At quantity 0 a typed 0 still resets the gross price, while an emptied cell leaves
            // it.
            if (Q != 0 || intrare)
                l.pretVinzCtva = l.pretVinz;
            return true;
        }
        if (celula == CelulaValoare::ValoareTva) {
            l.valVinzTva = v;
            l.tvaValuta = r2(cat(v, R));
        } else {
            l.tvaValuta = v;
            l.valVinzTva = r2(v * R);
        }
        l.valVinzCtva = l.valVinzFtva + l.valVinzTva;
        if (Q != 0)
            l.pretVinzCtva = l.pretVinz + r4(l.valVinzTva / Q);
        return true;
    }
    case CelulaValoare::CotaTva:
        l.tva.cota = intrare.value_or(0);
        // Reads the rate just stored; t still holds the previous one.
        l.valVinzTva = r2(l.valVinzFtva * l.tva.cota / 100);
        l.tvaValuta = r2(l.valInValuta * l.tva.cota / 100);
        l.valVinzCtva = l.valVinzFtva + l.valVinzTva;
        return true;
    }
    return false;
}

void aplicaCodTva(LinieMarfa& l, const CodTva& cod, double R)
{
    l.tva = cod;
    const double Q = l.cantitate;
    // At quantity 0 only the code is stored, as the steps below divide by Q.
    if (Q == 0)
        return;
    const double t = cod.cota / 100;
    l.pretVinz = r4(l.valVinzFtva / Q);
    l.valInValuta = r4(cat(l.valVinzFtva, R));
    l.tvaValuta = r2(l.valInValuta * t);
    l.pretInValuta = r4(l.valInValuta / Q);
    l.pretVinzCtva = r4(l.pretVinz * (1 + t));
    dinValoareFaraTva(l, t);
}

Totaluri calculValori(QList<LinieMarfa>& linii, double corectieRon, double corectieValuta)
{
    Totaluri t;
    double vv = 0;
    for (int i = 0; i < linii.size(); ++i) {
        LinieMarfa& l = linii[i];
        t.faraTva += l.valVinzFtva;
        t.tva += l.valVinzTva;
        vv += l.valInValuta;
        t.tvaValuta += l.tvaValuta;
        l.adaos = l.valVinzFtva - l.valoareFtva;
        if (l.adaos <= 0)
            t.alertaAdaos += QStringLiteral("Pozitia ") + QString::number(i + 1) + QStringLiteral(" articol ") + l.denumire +
                             QStringLiteral(" cod lot ") + l.codBare + QChar(13);
    }
    // The gross is formed before the net is corrected, otherwise the correction would count twice:
    // net 100, VAT 19 and correction 1 give gross 118 and net 99, with the VAT unchanged.
    t.cuTva = t.faraTva + t.tva - corectieRon;
    t.faraTva -= corectieRon;
    t.valuta = vv - corectieValuta;
    return t;
}

double valoareInValutaCreanta(double total, double curs)
{
    if (curs == 0)
        return 0;
    // Total 1 at rate 8 is 12.5 after scaling and gives 0.12; total 3 is 37.5 and gives 0.38.
    return std::nearbyint(total / curs * 100) / 100;   // the default rounding mode: halves to even
}

} // namespace sales
