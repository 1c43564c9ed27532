/*
 * Keeps a lei amount and its currency counterpart in step: a payment row uses its own rate, the
 * immediate payment the rate passed in. Where lei are divided by the rate, a rate of 0 gives a
 * currency amount of 0.
 */
#include "receptions/accounting_reception_payments.h"

#include <cmath>

namespace receptions {

// With the default rounding mode, 0.125 becomes 0.12 and 0.375 becomes 0.38.
double R2Par(double x)
{
    return std::nearbyint(x * 100) / 100;
}

void editeazaRandPlata(RandPlata& p, CelulaPlata celula, std::optional<double> entry)
{
    switch (celula) {
    case CelulaPlata::Curs:
        // An emptied rate counts as 1, so 100 in currency becomes 100 lei.
        p.curs = entry.value_or(1);
        p.opercurenta = R2Par(p.valinvaluta * p.curs);
        return;
    case CelulaPlata::Valuta:
        if (!entry) {
            p.valinvaluta = p.opercurenta = 0;
            return;
        }
        p.valinvaluta = *entry;
        p.opercurenta = p.curs != 0 ? R2Par(*entry * p.curs) : 0;
        return;
    case CelulaPlata::Ron:
        if (!entry) {
            p.valinvaluta = p.opercurenta = 0;
            return;
        }
        p.opercurenta = *entry;
        p.valinvaluta = p.curs != 0 ? R2Par(*entry / p.curs) : 0;
        return;
    }
}

void sumaPlataDinRon(PlataImediata& p, std::optional<double> ron, double curs)
{
    p.sumaRon = ron.value_or(0);
    p.sumaValuta = curs != 0 ? R2Par(p.sumaRon / curs) : 0;
}

void sumaPlataDinValuta(PlataImediata& p, std::optional<double> valuta, double curs)
{
    p.sumaValuta = valuta.value_or(0);
    p.sumaRon = R2Par(p.sumaValuta * curs);
}

void platesteTotalul(ReceptieContabila& r)
{
    r.plata.sumaRon = r.totalCuTva;
    r.plata.sumaValuta = r.totalValuta;
}

} // namespace receptions
