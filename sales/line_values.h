#pragma once
// The arithmetic of a goods line: a typed price, value, VAT or rate
// recomputes the other cells of the line in lei and in the invoice currency;
// and the invoice totals over all lines. Pure functions; refused entries are
// silent, as the window shows no message for them.

#include "sales/invoice_line.h"

#include <QList>
#include <QString>

#include <optional>

namespace sales {

enum class CelulaValoare {
    PretFaraTva,    // "Pret de vanzare fara TVA"
    PretCuTva,      // "Pret de vanzare cu TVA"
    PretValuta,     // "Pret in valuta"
    ValoareValuta,  // "Valoare in valuta"
    ValoareFaraTva, // "Valoare fara TVA"
    ValoareCuTva,   // "Valoare cu TVA"
    ValoareTva,     // "Valoare TVA"
    TvaValuta,      // "TVA in valuata"
    CotaTva,        // "Cota TVA"
};

// Applies a typed entry (nullopt: the cell was emptied) with the header's
// exchange rate. False when the entry was refused (the line is unchanged).
bool editeazaValoare(LinieMarfa& l, CelulaValoare celula, std::optional<double> intrare, double curs);

// Every price and value cell to 0.
void zeroLinie(LinieMarfa& l);

// A new VAT code (or none) on the line: the value without VAT stays and the
// rest follows from it and the new rate.
void aplicaCodTva(LinieMarfa& l, const CodTva& cod, double curs);

struct Totaluri {
    double faraTva = 0, tva = 0, cuTva = 0;   // lei
    double valuta = 0, tvaValuta = 0;
    QString alertaAdaos;                      // lines sold at or below cost
};

// CalculValori over the goods lines (mark-ups rewritten) with the two corrections.
Totaluri calculValori(QList<LinieMarfa>& linii, double corectieRon, double corectieValuta);

// The receivable's currency value: total / rate, x100 rounded half to even;
// a rate of 0 gives 0.
double valoareInValutaCreanta(double total, double curs);

} // namespace sales
