#pragma once
// A document line that reverses what an advance has left: the supplier
// reception and the sales invoice both turn a line into such a reversal.

#include <QString>

namespace shell {

// What an advance has left and its own prices.
struct RestAvans {
    double ramasRon = 0, restVal = 0, cantRam = 0;
    double pretUnitar = 0, pretInValuta = 0;
};

// The figures of the reversing line.
struct StornoAvans {
    double cantitate = 0, pretUnitar = 0, valFtva = 0, pretInValuta = 0, valInValuta = 0, valTva = 0, valCtva = 0;
};

// In the document's currency `moneda` at rate `curs`, VAT at `fractieTva` (0.19 for 19%).
// A rate of 0 leaves a lei document's currency figures at 0.
StornoAvans calculStornoAvans(const RestAvans& a, const QString& moneda, double curs, double fractieTva);
// The reversing line's text.
QString denumireStornoAvans(const QString& explicatii, const QString& nrDoc);

} // namespace shell
