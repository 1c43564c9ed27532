/*
 * Turns what is left of an advance into the figures of a line that takes it back, starting from
 * the currency rest or, for RON, from the lei rest, and deriving the other side through the rate.
 */
#include "shell/text/advance_reversal.h"

#include "shell/text/rounding.h"

namespace shell {

StornoAvans calculStornoAvans(const RestAvans& a, const QString& moneda, double curs, double fractieTva)
{
    StornoAvans s;
    const bool peCantitate = a.cantRam > 0;
    // With no quantity left, the line is -1 piece at the price of the whole rest.
    s.cantitate = peCantitate ? -a.cantRam : -1;
    if (moneda.trimmed() != QLatin1String("RON")) {
        s.pretInValuta = peCantitate ? a.pretInValuta : a.restVal;
        s.valInValuta = -a.restVal;
        // With 2 left at 10.5 and a rate of 5: price 52.5, value -105.
        s.pretUnitar = RotunjireZecimale(4, s.pretInValuta * curs);
        s.valFtva = RotunjireZecimale(2, s.cantitate * s.pretUnitar);
    } else {
        s.pretUnitar = peCantitate ? a.pretUnitar : a.ramasRon;
        s.valFtva = -a.ramasRon;
        s.pretInValuta = curs != 0 ? RotunjireZecimale(4, s.pretUnitar / curs) : 0;
        s.valInValuta = RotunjireZecimale(2, s.pretInValuta * s.cantitate);
    }
    s.valTva = RotunjireZecimale(2, s.valFtva * fractieTva);
    s.valCtva = s.valFtva + s.valTva;
    return s;
}

QString denumireStornoAvans(const QString& explicatii, const QString& nrDoc)
{
    return QStringLiteral("Storno ") + explicatii + QStringLiteral(" / Factura nr.  ") + nrDoc;
}

} // namespace shell
