/*
 * Does the arithmetic of a reception in memory, with no database access. An edited cell goes
 * through editeazaMarfa, which takes the typed figure as the source and derives the rest of the
 * line from it; the distribution and rebuilding functions change many lines at once and finish
 * with CalculSume. Purchase figures are settled first and the sale side follows, because the
 * mark-up depends on both. Divisions by quantity, price or rate are guarded, here or by the
 * caller, so a zero usually leaves the dependent fields as they were.
 */
#include "receptions/accounting_reception_values.h"

#include "shell/text/rounding.h"

#include <cmath>

namespace receptions {

// R2 serves amounts, R4 unit prices and R6 the coefficients of the distributions.
double R2(double x) { return shell::RotunjireZecimale(2, x); }
double R4(double x) { return shell::RotunjireZecimale(4, x); }
double R6(double x) { return shell::RotunjireZecimale(6, x); }

namespace {

// The mark-up percentage with two decimals, halves to the even neighbour.
double P2(const LinieMarfa& l)
{
    // The caller must rule out a purchase price of 0. Bought at 3 and sold at 4, the ratio times
    // 10000 is 3333.33, rounded to 3333, which gives 33.33.
    return std::nearbyint((l.pretvanzftva - l.pretinregum) / l.pretinregum * 10000.0) / 100.0;
}

// A line without a sale price keeps its sale fields untouched.
void coadaVanzare(LinieMarfa& l)
{
    if (l.pretvanzftva != 0)
        CalculValoriVanzare(l);
}

void golesteVanzarea(LinieMarfa& l)
{
    l.pretvanzftva = l.Pretvanzctva = l.valvanzctva = l.valvanzftva = l.valadaos = l.valadaosp = 0;
}

// The sale side is cleared too, since its mark-up has no purchase price to rest on; the quantity
// stays.
void golesteAchizitia(LinieMarfa& l)
{
    l.pretinregum = l.valftva = l.valtva = l.valctva = l.pretinvaluta = l.valoareinvaluta = 0;
    golesteVanzarea(l);
}

// A zero on either side is no conflict. A value of -30 is refused for a quantity of 3 but fits the
// -3 of a reversal line.
bool semnOpus(double valoare, double cantitate)
{
    return (valoare > 0 && cantitate < 0) || (valoare < 0 && cantitate > 0);
}

// The guards of the three value cells; nullopt: accepted, go on.
std::optional<bool> garziValoare(LinieMarfa& l, double& celula, std::optional<double> entry)
{
    const bool arePret = l.cantitate != 0 && l.pretinregum != 0;
    // An emptied cell is refused while quantity and price still determine a value; otherwise it
    // becomes 0 and the edit ends there.
    if (!entry) {
        if (arePret)
            return false;
        celula = 0;
        return true;
    }
    if (*entry == 0 && arePret)
        return false;
    // The callers divide by the quantity right after this guard, so 0 must not get through.
    if (l.cantitate == 0 || semnOpus(*entry, l.cantitate))
        return false;
    return std::nullopt;
}

// The quantity must not be 0 here. With 500 lei, a rate of 5 and 4 pieces, the value is 100.00 and
// the price 25 in currency; a rate of 0 leaves both as they were.
void valutaDinLei(LinieMarfa& l, double curs)
{
    if (curs != 0) {
        l.valoareinvaluta = R2(l.valftva / curs);
        l.pretinvaluta = R4(l.valoareinvaluta / l.cantitate);
    }
}

// The update of step 1 of the distributions: the value grows by its share.
void adaugaCoeficient(LinieMarfa& l, double k, double curs)
{
    // A value of 200 with k = 0.1 becomes 220, and with 4 pieces the price becomes 55. Without a
    // quantity only the value grows, as no price can be derived from it.
    l.valftva = l.valftva + R2(l.valftva * k);
    if (l.cantitate != 0) {
        l.pretinregum = R4(l.valftva / l.cantitate);
        l.valtva = R2(l.valftva * l.tva.fractie());
        l.valctva = l.valtva + l.valftva;
        valutaDinLei(l, curs);
    }
    coadaVanzare(l);
}

double sumaValori(const ReceptieContabila& r)
{
    double s = 0;
    for (const LinieMarfa& l : r.marfuri)
        s += l.valftva;
    return s;
}

} // namespace

// Takes the two unit prices as given and derives the amounts: 2 pieces at 50 with 0.19 VAT give
// 100, 19 and 119.
void CalculValoriIntrari(LinieMarfa& l)
{
    l.valoareinvaluta = R2(l.pretinvaluta * l.cantitate);
    l.valftva = R2(l.pretinregum * l.cantitate);
    l.valtva = R2(l.valftva * l.tva.fractie());
    l.valctva = l.valtva + l.valftva;
}

void CalculValoriVanzare(LinieMarfa& l)
{
    const double t = l.tva.fractie();
    l.valvanzftva = R2(l.pretvanzftva * l.cantitate);
    // Computed from the unrounded product and not from valvanzftva, so the net amount is not
    // rounded twice.
    l.valvanzctva = R2(l.pretvanzftva * l.cantitate * (1 + t));
    l.valadaos = R2((l.pretvanzftva - l.pretinregum) * l.cantitate);
    l.valadaosp = l.pretinregum != 0 ? R2((l.pretvanzftva - l.pretinregum) / l.pretinregum * 100) : 0;
}

// Goods and services add to the totals and issues are taken off. The corrections lower the net and
// gross totals but not the VAT: goods of 100 + 19 and a service of 50 + 9.50 with a correction of
// 10 give 140, 28.50 and 158.50. Goods and issues under reverse charge count with their value but
// without VAT.
void CalculSume(ReceptieContabila& r)
{
    double sf = 0, st = 0, sv = 0;
    for (const LinieMarfa& l : r.marfuri) {
        sf += l.valftva;
        if (l.taxinversa == 0)
            st += l.valtva;
        sv += l.valoareinvaluta;
    }
    for (const LinieServiciu& l : r.servicii) {
        sf += l.valftva;
        st += l.valtva;
        sv += l.valvaluta;
    }
    for (const LinieDescarcare& l : r.descarcari) {
        sf -= l.valoare;
        if (l.taxinversa == 0)
            st -= l.valtva;
    }
    r.totalFaraTva = sf - r.corectieRon;
    r.totalTva = st;
    r.totalCuTva = sf + st - r.corectieRon;
    r.totalValuta = sv - r.corectieValuta;
}

// With 10 issued, 8 is not enough and 10 is. A quantity of 0 passes here, while scrieLoturi makes
// its own comparison at save time and does not let it through.
bool acoperaIesirile(double cantitate, double iesit)
{
    return cantitate == 0 || iesit == 0 || cantitate >= iesit;
}

// Returns false for a refused entry, with the line left unchanged. An absent entry means an
// emptied cell. The purchase cells return from the first switch; only the sale cells reach the
// second one.
bool editeazaMarfa(LinieMarfa& l, CelulaMarfa celula, std::optional<double> entry, double curs)
{
    const double t = l.tva.fractie();
    LinieMarfa vechi = l;
    switch (celula) {
    case CelulaMarfa::Cantitate:
        if (!entry) {
            if (l.idstoc != 0)
                return false;   // a stored lot keeps a quantity
            l.cantitate = 0;
            return true;
        }
        if (*entry < 0)
            return false;
        // A quantity of 0 turns the computed amounts to 0 but keeps the unit prices, so a later
        // quantity brings the amounts back.
        l.cantitate = *entry;
        if (l.pretinregum != 0)
            CalculValoriIntrari(l);
        coadaVanzare(l);
        return true;
    case CelulaMarfa::Pretinregum:
    case CelulaMarfa::Pretinvaluta: {
        const double v = entry.value_or(0);
        if (v < 0)
            return false;
        if (v == 0) {
            golesteAchizitia(l);
            return true;
        }
        if (celula == CelulaMarfa::Pretinregum)
            l.pretinregum = v;
        else
            l.pretinvaluta = v;
        // Without a quantity only the typed price is stored. Otherwise the other price follows
        // from the rate: 50 lei at a rate of 5 gives 10 in currency.
        if (l.cantitate != 0) {
            if (curs != 0) {
                if (celula == CelulaMarfa::Pretinregum)
                    l.pretinvaluta = R4(l.pretinregum / curs);
                else
                    l.pretinregum = R4(l.pretinvaluta * curs);
            }
            CalculValoriIntrari(l);
        }
        coadaVanzare(l);
        return true;
    }
    case CelulaMarfa::Valftva:
        if (auto g = garziValoare(l, l.valftva, entry))
            return *g;
        l.valftva = *entry;
        l.pretinregum = R4(l.valftva / l.cantitate);
        l.valtva = R2(l.valftva * t);
        l.valctva = l.valtva + l.valftva;
        valutaDinLei(l, curs);
        coadaVanzare(l);
        return true;
    case CelulaMarfa::Valctva:
        if (auto g = garziValoare(l, l.valctva, entry))
            return *g;
        l.valctva = *entry;
        // The VAT is taken out of the gross value and the net is the remainder, so the two add up
        // to what was typed: 119 at 0.19 gives 19 and 100.
        l.valtva = R2(l.valctva * t / (t + 1));
        l.valftva = l.valctva - l.valtva;
        l.pretinregum = R4(l.valftva / l.cantitate);
        valutaDinLei(l, curs);
        coadaVanzare(l);
        return true;
    case CelulaMarfa::Valoareinvaluta:
        if (auto g = garziValoare(l, l.valoareinvaluta, entry))
            return *g;
        l.valoareinvaluta = *entry;
        // The lei side is derived through the unit price: 100 in currency for 4 pieces gives 25
        // each, at a rate of 5 that is 125 lei, and the value becomes 500.
        l.pretinvaluta = R4(l.valoareinvaluta / l.cantitate);
        l.pretinregum = R4(l.pretinvaluta * curs);
        l.valftva = R2(l.pretinregum * l.cantitate);
        l.valtva = R2(l.valftva * t);
        l.valctva = l.valtva + l.valftva;
        coadaVanzare(l);
        return true;
    case CelulaMarfa::Valtva:
        if (!entry || *entry == 0) {
            l.valtva = 0;
            l.valctva = l.valftva;
            return true;
        }
        if (semnOpus(*entry, l.cantitate))
            return false;
        // A typed VAT overrides the computed one and moves only the gross value; the next edit of
        // a price or net value computes it again.
        l.valtva = *entry;
        l.valctva = l.valtva + l.valftva;
        return true;
    default:
        break;
    }

    // the sale side: an empty entry counts as 0, and 0 clears it
    const double v = entry.value_or(0);
    if (v == 0) {
        golesteVanzarea(l);
        return true;
    }
    switch (celula) {
    case CelulaMarfa::Pretvanzftva:
        l.pretvanzftva = v;
        l.Pretvanzctva = R4(v * (1 + t));
        CalculValoriVanzare(l);
        break;
    case CelulaMarfa::Pretvanzctva:
        l.Pretvanzctva = v;
        l.pretvanzftva = R4(v / (1 + t));
        // Rounding to four decimals can turn a tiny price into 0, and then there is nothing to
        // derive.
        if (l.pretvanzftva != 0)
            CalculValoriVanzare(l);
        break;
    case CelulaMarfa::Valvanzftva:
        l.valvanzftva = v;
        // As in the cases below, without a quantity only the typed figure is kept.
        if (l.cantitate != 0) {
            l.pretvanzftva = R4(v / l.cantitate);
            l.Pretvanzctva = R4(l.pretvanzftva * (1 + t));
            l.valvanzctva = R2(l.pretvanzftva * l.cantitate * (1 + t));
            l.valadaos = (l.pretvanzftva - l.pretinregum) * l.cantitate;
            l.valadaosp = l.pretinregum != 0 ? P2(l) : 0;
        }
        break;
    case CelulaMarfa::Valvanzctva:
        l.valvanzctva = v;
        if (l.cantitate != 0) {
            l.Pretvanzctva = R4(v / l.cantitate);
            // The net total is found first and the unit price from it: 119 for 2 pieces at 0.19
            // gives 59.50 gross each, 100 net and 50 net each.
            l.valvanzftva = R2(v / (1 + t));
            l.pretvanzftva = R4(l.valvanzftva / l.cantitate);
            l.valadaos = (l.pretvanzftva - l.pretinregum) * l.cantitate;
            l.valadaosp = l.pretinregum != 0 ? P2(l) : 0;
        }
        break;
    case CelulaMarfa::Valadaos:
        l.valadaos = v;
        if (l.cantitate != 0) {
            // A mark-up of 8 on 4 pieces bought at 10 gives a sale price of 12 and a percentage of
            // 20.
            l.pretvanzftva = R4(l.pretinregum + v / l.cantitate);
            l.Pretvanzctva = R4(l.pretvanzftva * (1 + t));
            l.valvanzftva = R2(l.pretvanzftva * l.cantitate);
            l.valvanzctva = R2(l.pretvanzftva * l.cantitate * (1 + t));
            l.valadaosp = l.pretinregum != 0 ? P2(l) : 0;
        }
        break;
    case CelulaMarfa::Valadaosp:
        l.valadaosp = v;
        if (l.cantitate != 0) {
            l.pretvanzftva = R4(l.pretinregum * (1 + v / 100));
            l.Pretvanzctva = R4(l.pretvanzftva * (1 + t));
            l.valvanzftva = R2(l.pretvanzftva * l.cantitate);
            l.valvanzctva = R2(l.pretvanzftva * l.cantitate * (1 + t));
            l.valadaos = (l.pretvanzftva - l.pretinregum) * l.cantitate;
        }
        break;
    default:
        // Cells that neither switch handles are refused.
        l = vechi;
        return false;
    }
    return true;
}

void calculServiciu(LinieServiciu& l, double curs)
{
    l.valftva = R2(l.cantitate * l.pretunitar);
    l.valtva = R2(l.valftva * l.tva.fractie());
    l.valctva = l.valftva + l.valtva;
    // Without a rate the currency figures of the service stay as they were.
    if (curs != 0) {
        l.pretvaluta = R4(l.pretunitar / curs);
        l.valvaluta = R2(l.valftva / curs);
    }
}

void calculDescarcare(LinieDescarcare& l)
{
    l.valoare = R2(l.cantitate * l.pretunitar);
    l.valtva = R2(l.valoare * l.tva.fractie());
}

bool repartizeaza(ReceptieContabila& r, double suma, FelRepartizare fel)
{
    if (suma == 0)
        return false;
    // Constant adds suma to each unit price, not to the line: 2 more on 3 pieces raises the value
    // by 6. Proportional spreads suma by value, so 30 over goods of 300 gives k = 0.1. The
    // remaining kind reads suma as a percentage, so 10 also gives 0.1.
    if (fel == FelRepartizare::Constant) {
        for (LinieMarfa& l : r.marfuri) {
            l.pretinregum += suma;
            if (r.curs != 0)
                l.pretinvaluta = R4(l.pretinregum / r.curs);
            CalculValoriIntrari(l);
            coadaVanzare(l);
        }
    } else {
        double k = 0;
        if (fel == FelRepartizare::Proportional) {
            const double s = sumaValori(r);
            if (s == 0)
                return false;
            k = R6(suma / s);
        } else {
            k = R6(suma / 100);
        }
        for (LinieMarfa& l : r.marfuri)
            adaugaCoeficient(l, k, r.curs);
    }
    CalculSume(r);
    return true;
}

bool incorporeazaServicii(ReceptieContabila& r, const QList<int>& selectate)
{
    double c = 0;
    for (int i : selectate) {
        r.servicii[i].valIncorporata = 1;
        c += r.servicii[i].valftva;
    }
    if (c == 0)
        return false;
    // The fields ending in v hold the purchase figures from just before this call;
    // anuleazaIncorporarea restores them.
    for (LinieMarfa& l : r.marfuri) {
        l.pretinregumv = l.pretinregum;
        l.valftvav = l.valftva;
        l.valtvav = l.valtva;
        l.valctvav = l.valctva;
        l.pretinvalutav = l.pretinvaluta;
        l.valoareinvalutav = l.valoareinvaluta;
    }
    const double s = sumaValori(r);
    if (s == 0)
        return false;
    const double k = R6(c / s);
    for (LinieMarfa& l : r.marfuri)
        adaugaCoeficient(l, k, r.curs);
    CalculSume(r);
    return true;
}

void anuleazaIncorporarea(ReceptieContabila& r)
{
    for (LinieMarfa& l : r.marfuri) {
        // A positive saved price is the sign that the line has figures to go back to. The sale
        // side is not saved, so it is computed again from the restored price.
        if (l.pretinregumv > 0) {
            l.pretinregum = l.pretinregumv;
            l.valftva = l.valftvav;
            l.valtva = l.valtvav;
            l.valctva = l.valctvav;
            l.pretinvaluta = l.pretinvalutav;
            l.valoareinvaluta = l.valoareinvalutav;
            coadaVanzare(l);
        }
    }
    for (LinieServiciu& s : r.servicii)
        s.valIncorporata = 0;
    CalculSume(r);
}

void corecteazaCuServicii(ReceptieContabila& r, const QList<int>& selectate)
{
    double ron = 0, valuta = 0;
    for (int i : selectate) {
        const LinieServiciu& s = r.servicii[i];
        // An incorporated service sits in the totals twice, as a service and inside the goods.
        // Goods of 1000 with a service of 100 incorporated sum to 1100 + 100, and a correction of
        // 200 brings back 1000.
        const int factor = s.valIncorporata == 1 ? 2 : 1;
        ron += factor * s.valftva;
        valuta += factor * s.valvaluta;
    }
    r.corectieRon = ron;
    r.corectieValuta = valuta;
    CalculSume(r);
}

void reconstruiestePretRon(ReceptieContabila& r)
{
    for (LinieMarfa& l : r.marfuri) {
        if (l.cantitate != 0) {
            // The currency value is the source here. Without a rate the lei value stays, and only
            // its VAT and gross value are computed again.
            if (r.curs != 0) {
                l.valftva = R2(l.valoareinvaluta * r.curs);
                l.pretinregum = R4(l.valftva / l.cantitate);
            }
            l.valtva = R2(l.valftva * l.tva.fractie());
            l.valctva = l.valtva + l.valftva;
        }
        coadaVanzare(l);
    }
    CalculSume(r);
}

// The opposite direction of reconstruiestePretRon: lei values stay and the currency figures follow
// from them.
void reconstruiestePretValuta(ReceptieContabila& r)
{
    for (LinieMarfa& l : r.marfuri) {
        if (l.cantitate != 0)
            valutaDinLei(l, r.curs);
        coadaVanzare(l);
    }
    CalculSume(r);
}

void tvaVamaDinServicii(ReceptieContabila& r, const QList<int>& selectate, double cotaStandard)
{
    double tv = 0;
    for (int i : selectate)
        tv += r.servicii[i].valftva;
    r.vama.tva = tv;
    // cotaStandard is a percentage, not a fraction: VAT of 190 at 19 gives a base of 1000. The net
    // values of the chosen services are taken as the VAT itself.
    r.vama.baza = cotaStandard != 0 ? R2(tv / (cotaStandard / 100)) : 0;
    r.vama.inregistrare = true;
}

} // namespace receptions
