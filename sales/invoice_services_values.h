#pragma once
// The arithmetic of a service line: a typed quantity, price, value, VAT or
// rate recomputes the rest of the line in lei and in the invoice currency;
// the service lines' share of the totals; their checks before a save.

#include "sales/invoice.h"
#include "sales/invoice_services_line.h"
#include "sales/line_values.h"

#include <optional>

namespace sales {

enum class CelulaServiciu {
    Cantitate,      // "Cantitate"
    PretUnitar,     // "Pret unitar"
    PretValuta,     // "Pret in valuta"
    ValoareValuta,  // "Valoare in valuta"
    ValoareFaraTva, // "Valoare fara TVA"
    ValoareCuTva,   // "Valoare cu TVA"
    ValoareTva,     // "Valoare TVA"
    TvaValuta,      // "TVA in valuta"
    CotaTva,        // "Cota TVA"
};

// A typed entry (nullopt: the cell was emptied) with the header's rate.
// False when refused: the line is unchanged.
bool editeazaServiciu(LinieServiciu& l, CelulaServiciu celula, std::optional<double> intrare, double curs);

// A new VAT code (or none): the line follows from its value without VAT.
// `cuTvaValuta` false leaves the currency VAT as it was (the picker's path).
void aplicaCodTvaServiciu(LinieServiciu& l, const CodTva& cod, double curs, bool cuTvaValuta = true);

// A service found in the register: its cost (when not 0) becomes the unit
// price and the line follows from it; TV is left as it was.
void aplicaPretServiciu(LinieServiciu& l, double cost, double curs);

// PozitieVidaServicii: a new line with the invoice's default VAT code.
LinieServiciu pozitieVidaServicii(int pozitia, const CodTva& implicit, const QString& codUmEfact);

// What is left of an advance billed earlier, as the advances register lists it.
struct AvansRamas {
    int id = 0;
    QString nrDoc, explicatii;
    double ramasRon = 0, restVal = 0, cantRam = 0;
    double pretUnitar = 0, pretInValuta = 0;
};

// The reversal of `a` on a "Storno avans" line, in the invoice's currency.
void aplicaStornoAvans(LinieServiciu& l, const AvansRamas& a, const QString& moneda, double curs);

// Adds the service lines to totals computed over the goods lines.
void adaugaServicii(Totaluri& t, const QList<LinieServiciu>& servicii);

// The first service line the save refuses, with its message; nullopt when none.
std::optional<QString> verificaServicii(const Factura& f);

} // namespace sales
