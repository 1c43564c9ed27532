#pragma once
// The arithmetic of an accounting reception's lines and totals: the edited
// cell of a goods line recomputes the cells that depend on it in a fixed
// order, services and discharge lines follow their quantity and price, the
// header totals follow the three grids, and the cost tools spread amounts
// over the goods. Pure functions over the in-memory reception.

#include "receptions/accounting_reception.h"

#include <QList>

#include <optional>

namespace receptions {

double R2(double x);
double R4(double x);
double R6(double x);

// CalculValoriIntrari: the purchase values from the two prices.
void CalculValoriIntrari(LinieMarfa& l);
// CalculValoriVanzare: the sale values and the mark-up from the sale price.
void CalculValoriVanzare(LinieMarfa& l);
// CalculSume: the header totals from the three grids and the corrections.
void CalculSume(ReceptieContabila& r);

enum class CelulaMarfa {
    Cantitate, Pretinregum, Pretinvaluta, Valftva, Valctva, Valoareinvaluta, Valtva,
    Pretvanzftva, Pretvanzctva, Valvanzftva, Valvanzctva, Valadaos, Valadaosp,
};

// Applies `entry` (nullopt: the cell was emptied) to a goods line at the
// header rate. False when refused: the line is left as it was. A positive
// quantity on a stored lot is checked by the caller against what was issued.
bool editeazaMarfa(LinieMarfa& l, CelulaMarfa celula, std::optional<double> entry, double curs);
// Whether a quantity may replace that of a lot `iesit` units were issued from.
bool acoperaIesirile(double cantitate, double iesit);

// A services line after its quantity, price or rate changed: values in lei,
// VAT and, at a rate, the currency price and value.
void calculServiciu(LinieServiciu& l, double curs);
// A discharge line after its quantity or price changed.
void calculDescarcare(LinieDescarcare& l);

// The cost tools over the goods lines.
enum class FelRepartizare { Proportional, Constant, Procent };
// False when the amount is 0 or the goods have no value to spread over.
bool repartizeaza(ReceptieContabila& r, double suma, FelRepartizare fel);
// The selected services lines (indexes) spread into the goods prices; false
// when their value is 0.
bool incorporeazaServicii(ReceptieContabila& r, const QList<int>& selectate);
void anuleazaIncorporarea(ReceptieContabila& r);
void corecteazaCuServicii(ReceptieContabila& r, const QList<int>& selectate);
void reconstruiestePretRon(ReceptieContabila& r);
void reconstruiestePretValuta(ReceptieContabila& r);
// The selected services lines as the customs VAT of an extra-EU import.
void tvaVamaDinServicii(ReceptieContabila& r, const QList<int>& selectate, double cotaStandard);

} // namespace receptions
