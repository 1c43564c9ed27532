/*
 * Maps each service line of the invoice to one posting line, in the same order, with its amounts
 * in lei and in currency under the same three labels. The labels link the amounts to the base and
 * VAT formulas, so they have to stay identical in all these places.
 */
#include "sales/invoice_services_posting.h"

#include "shell/text/rounding.h"

namespace sales {

QList<shell::LiniePostare> liniiPropunereServicii(const Factura& f)
{
    const QString faraTva = QStringLiteral("Valoare fara TVA"), tva = QStringLiteral("Valoare TVA"),
                  cuTva = QStringLiteral("Valoare cu TVA");
    QList<shell::LiniePostare> linii;
    for (const LinieServiciu& l : f.servicii) {
        const double t = l.tva.cota / 100;
        shell::LiniePostare p;
        p.tipOp = QStringLiteral("Vinzari");
        p.sursa = l.contCoresp.trimmed();
        p.dest = f.contClient;
        p.sume = {{faraTva, l.valFtva}, {tva, l.valTva}, {cuTva, l.valCtva}};
        // The net amount is taken as stored, while VAT and gross are recomputed from it: 100.00 at
        // 19 gives 19.00 and 119.00.
        p.valute = {{faraTva, l.valInValuta},
                           {tva, shell::RotunjireZecimale(2, l.valInValuta * t)},
                           {cuTva, shell::RotunjireZecimale(2, l.valInValuta * (1 + t))}};
        p.negative = {faraTva, tva, cuTva};
        p.areTva = true;
        p.formulaBaza = faraTva;
        p.formulaTva = tva;
        p.idJurnalBaza = l.tva.idJurnBaza;
        p.denJurnalBaza = l.tva.nrJurnBaza;
        p.idJurnalTva = l.tva.idJurnTva;
        p.denJurnalTva = l.tva.nrJurnTva;
        p.taxType = l.tva.taxType;
        p.taxCode = l.tva.codSaft;
        p.cota = l.tva.cota;
        p.tva = l.valTva;
        linii << p;
    }
    return linii;
}

} // namespace sales
