/*
 * Keeps the figures of a service line consistent while the user edits them. The edited cell is
 * taken as the source and the others are derived from it through the quantity, the exchange rate R
 * and the VAT rate, with prices rounded to 4 decimals and values to 2. An R of 0 means there is no
 * rate, and divisions by it or by a zero quantity are avoided. The remaining functions apply a VAT
 * code, a catalogue price or an advance reversal to a line, add lines to the totals and check them
 * before saving.
 */
#include "sales/invoice_services_values.h"

#include "shell/text/advance_reversal.h"
#include "shell/text/rounding.h"

namespace sales {

namespace {

double r2(double x) { return shell::RotunjireZecimale(2, x); }
double r4(double x) { return shell::RotunjireZecimale(4, x); }

// The quantity and the VAT code survive, so typing a new price is enough to rebuild the line.
void zero(LinieServiciu& l)
{
    l.pretInValuta = l.pretUnitar = l.valFtva = l.valTva = l.valCtva = l.valInValuta = l.tvaValuta = 0;
}

// VT, VC and TV from VF, VV and the rate.
void tvaDinValori(LinieServiciu& l)
{
    // The rate is a percentage: 200.00 at 19 gives 38.00 VAT and 238.00 in total.
    const double t = l.tva.cota / 100;
    l.valTva = r2(l.valFtva * t);
    l.valCtva = l.valTva + l.valFtva;
    l.tvaValuta = r2(l.valInValuta * t);
}

// The line from its price in lei (quantity not 0).
void dinPretUnitar(LinieServiciu& l, double R)
{
    // Without a rate the currency price stays as it was. The price is rounded before it is
    // multiplied: 10 lei at 4.97 is 2.0121, and 3 pieces make 6.04.
    if (R != 0)
        l.pretInValuta = r4(l.pretUnitar / R);
    l.valInValuta = r2(l.pretInValuta * l.cantitate);
    l.valFtva = r2(l.pretUnitar * l.cantitate);
    tvaDinValori(l);
}

// VV and PV from VF (quantity not 0); PU from VF.
void valutaDinValoare(LinieServiciu& l, double R)
{
    // The value stays as entered and the prices adapt: 100.00 lei for 3 pieces at rate 5 gives
    // 20.00, 6.6667 and 33.3333.
    if (R != 0) {
        l.valInValuta = r2(l.valFtva / R);
        l.pretInValuta = r4(l.valInValuta / l.cantitate);
    } else {
        l.pretInValuta = l.valInValuta = 0;
    }
    l.pretUnitar = r4(l.valFtva / l.cantitate);
}

} // namespace

// An empty intrare means the cell was cleared. The result is false when the entry is ignored and
// the line is unchanged.
bool editeazaServiciu(LinieServiciu& l, CelulaServiciu celula, std::optional<double> intrare, double R)
{
    using C = CelulaServiciu;
    const double Q = l.cantitate;
    switch (celula) {
    case C::Cantitate:
        // Clearing the quantity keeps both prices, so a quantity typed later can recompute the
        // values from them.
        if (!intrare) {
            l.cantitate = l.valFtva = l.valTva = l.valCtva = l.valInValuta = l.tvaValuta = 0;
            return true;
        }
        l.cantitate = *intrare;
        // With no unit price, values typed directly are kept instead of being overwritten with 0.
        if (l.pretUnitar != 0)
            dinPretUnitar(l, R);
        return true;
    case C::PretUnitar:
    case C::PretValuta: {
        // Prices may not be negative; a negative line gets its sign from the quantity.
        if (!intrare || *intrare < 0) {
            zero(l);
            return true;
        }
        if (celula == C::PretUnitar) {
            l.pretUnitar = *intrare;
            if (Q != 0)
                dinPretUnitar(l, R);
            return true;
        }
        l.pretInValuta = *intrare;
        if (Q != 0) {
            if (R != 0)
                l.pretUnitar = r4(l.pretInValuta * R);
            l.valInValuta = r2(l.pretInValuta * Q);
            l.valFtva = r2(l.pretUnitar * Q);
            tvaDinValori(l);
        }
        return true;
    }
    case C::ValoareFaraTva:
    case C::ValoareCuTva:
    case C::ValoareValuta: {
        if (!intrare || *intrare == 0)
            return false;
        // No price can be derived without a quantity, so the typed value is stored alone.
        if (Q == 0) {
            (celula == C::ValoareFaraTva ? l.valFtva : celula == C::ValoareCuTva ? l.valCtva : l.valInValuta) = *intrare;
            return true;
        }
        const double t = l.tva.cota / 100;
        if (celula == C::ValoareValuta) {
            l.valInValuta = *intrare;
            if (R != 0) {
                l.pretInValuta = r4(l.valInValuta / Q);
                l.valFtva = r2(l.valInValuta * R);
                l.pretUnitar = r4(l.valFtva / Q);
                l.tvaValuta = r2(l.valInValuta * t);
            }
        } else {
            // A gross amount is turned into net first, because the prices follow from the net
            // value.
            l.valFtva = celula == C::ValoareCuTva ? r2(*intrare / (1 + t)) : *intrare;
            valutaDinValoare(l, R);
            l.tvaValuta = r2(l.valInValuta * t);
        }
        // Value and quantity have opposite signs: 50 for -1 piece would need a price of -50, so
        // the line is zeroed.
        if (l.pretUnitar < 0) {
            zero(l);
            return true;
        }
        // The typed gross is kept and VAT is the remainder: 1.03 at 19 gives 0.87 and 0.16, while
        // VAT computed from 0.87 would be 0.17 and make 1.04.
        if (celula == C::ValoareCuTva) {
            l.valCtva = *intrare;
            l.valTva = l.valCtva - l.valFtva;
        } else {
            l.valTva = r2(l.valFtva * t);
            l.valCtva = l.valTva + l.valFtva;
        }
        return true;
    }
    // A typed VAT amount is not checked against the rate; the other currency's VAT follows through
    // R and becomes 0 without one.
    case C::ValoareTva:
    case C::TvaValuta:
        if (!intrare) {
            l.valTva = l.tvaValuta = 0;
        } else if (celula == C::ValoareTva) {
            l.valTva = *intrare;
            l.tvaValuta = R != 0 ? r2(l.valTva / R) : 0;
        } else {
            l.tvaValuta = *intrare;
            l.valTva = r2(l.tvaValuta * R);
        }
        l.valCtva = l.valTva + l.valFtva;
        return true;
    case C::CotaTva:
        l.tva.cota = intrare.value_or(0);
        tvaDinValori(l);
        return true;
    }
    return false;
}

void aplicaCodTvaServiciu(LinieServiciu& l, const CodTva& cod, double R, bool cuTvaValuta)
{
    l.tva = cod;
    // valutaDinValoare divides by the quantity, so at 0 the new code is stored without touching
    // the amounts.
    if (l.cantitate == 0)
        return;
    valutaDinValoare(l, R);
    // tvaDinValori overwrites the currency VAT, so the old amount is held here for callers that do
    // not want it changed.
    const double tv = l.tvaValuta;
    tvaDinValori(l);
    if (!cuTvaValuta)
        l.tvaValuta = tv;
}

void aplicaPretServiciu(LinieServiciu& l, double cost, double R)
{
    // A cost of 0 means no known price, and the line's present one is used.
    if (cost != 0)
        l.pretUnitar = cost;
    if (R != 0)
        l.pretInValuta = r4(l.pretUnitar / R);
    l.valInValuta = r2(l.pretInValuta * l.cantitate);
    if (l.cantitate != 0) {
        l.valFtva = r2(l.pretUnitar * l.cantitate);
        l.valTva = r2(l.valFtva * l.tva.cota / 100);
        l.valCtva = l.valTva + l.valFtva;
    }
}

// The other fields keep their defaults; idServiciu 0 makes the save create a service unless one is
// chosen.
LinieServiciu pozitieVidaServicii(int pozitia, const CodTva& implicit, const QString& codUmEfact)
{
    LinieServiciu l;
    l.pozitia = pozitia;
    l.tva = implicit;
    l.codUmEfact = codUmEfact;
    return l;
}

// Does not set l.avans, on which verificaServicii and the save depend to recognise a reversal. The
// rate is passed as a fraction, 0.19 for 19.
void aplicaStornoAvans(LinieServiciu& l, const AvansRamas& a, const QString& moneda, double R)
{
    l.stornoAvans = a.nrDoc;
    l.idPozStornoAvans = a.id;
    l.denumire = shell::denumireStornoAvans(a.explicatii, a.nrDoc);
    const shell::StornoAvans s =
        shell::calculStornoAvans({a.ramasRon, a.restVal, a.cantRam, a.pretUnitar, a.pretInValuta}, moneda, R, l.tva.cota / 100);
    l.cantitate = s.cantitate;
    l.pretUnitar = s.pretUnitar;
    l.valFtva = s.valFtva;
    l.pretInValuta = s.pretInValuta;
    l.valInValuta = s.valInValuta;
    l.valTva = s.valTva;
    l.valCtva = s.valCtva;
}

// Adds to what t already holds and does not reset it.
void adaugaServicii(Totaluri& t, const QList<LinieServiciu>& servicii)
{
    for (const LinieServiciu& l : servicii) {
        t.faraTva += l.valFtva;
        t.tva += l.valTva;
        t.cuTva += l.valFtva + l.valTva;
        t.valuta += l.valInValuta;
        t.tvaValuta += l.tvaValuta;
    }
}

// Stops at the first failing line and names it by its place in the list, counted from 1. The
// account is required only when the invoice makes an accounting note.
std::optional<QString> verificaServicii(const Factura& f)
{
    for (int i = 0; i < f.servicii.size(); ++i) {
        const LinieServiciu& l = f.servicii[i];
        const QString nr = QString::number(i + 1);
        if (l.valFtva == 0)
            return QStringLiteral("Introduceti valorile la servicii la pozitia ") + nr;
        if (l.denumire.isEmpty())
            return QStringLiteral("Introduceti denumirea serviciului la pozitia ") + nr;
        if (l.avans == kStornoAvans && l.idPozStornoAvans == 0)
            return QStringLiteral("Selectati factura pentru care faceti storno avans la pozitia ") + nr;
        if (f.notaContabila && l.idContCoresp == 0)
            return QStringLiteral("Nu poate fi efectuata nota contabila deorece nu este introdus contul corespondent pentru "
                                  "servicii la pozitia ") + nr;
    }
    return std::nullopt;
}

} // namespace sales
